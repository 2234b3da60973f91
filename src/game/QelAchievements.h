/*
 * Pairs each achievement's name in code with its stored id in a compile-time table, which
 * QelGame::setupAchievements walks to register them all. A new achievement needs a name constant,
 * a row in ALL and a larger array size.
 */
#pragma once

#include <array>

namespace qel {

/// The names by which the game knows its achievements, and the ids under which their progress is stored.
class QelAchievements {
public:
    static constexpr const char* THE_FINAL_CURTAIN = "theFinalCurtain";
    static constexpr const char* MASS_HYSTERIA = "massHysteria";
    static constexpr const char* NINE_TENTHS_OF_THE_LAW = "nineTenthsOfTheLaw";
    static constexpr const char* SPICE_OF_LIFE = "spiceOfLife";
    static constexpr const char* SPIRIT_LEVEL = "spiritLevel";
    static constexpr const char* NEXT_OF_KIN = "nextOfKin";
    static constexpr const char* JAMES_THE_ZOMBIE_ZEBRA = "jamesTheZombieZebra";
    static constexpr const char* GRIM_DETECTIVE = "grimDetective";
    static constexpr const char* GHOST_TOWN = "ghostTown";
    static constexpr const char* THE_FRIENDLY_GHOST = "theFriendlyGhost";

    struct Entry {
        const char* name;
        // Progress is stored under this text, so changing it would cut a player off from what was
        // saved before.
        const char* id;
    };

    // The size is written out: an eleventh row without raising it to 11 does not compile, while a
    // size larger than the number of rows leaves entries with null pointers.
    static constexpr std::array<Entry, 10> ALL{{
        {THE_FINAL_CURTAIN, "THE_FINAL_CURTAIN"},
        {MASS_HYSTERIA, "MASS_HYSTERIA"},
        {NINE_TENTHS_OF_THE_LAW, "NINE_TENTHS_OF_THE_LAW"},
        {SPICE_OF_LIFE, "SPICE_OF_LIFE"},
        {SPIRIT_LEVEL, "SPIRIT_LEVEL"},
        {NEXT_OF_KIN, "NEXT_OF_KIN"},
        {JAMES_THE_ZOMBIE_ZEBRA, "JAMES_THE_ZOMBIE_ZEBRA"},
        {GRIM_DETECTIVE, "GRIM_DETECTIVE"},
        {GHOST_TOWN, "GHOST_TOWN"},
        {THE_FRIENDLY_GHOST, "THE_FRIENDLY_GHOST"},
    }};
};

} // namespace qel
