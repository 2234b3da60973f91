#pragma once

#include "game/data/BuildingStats.h"
#include "platform/core/Bytes.h"

#include <optional>

namespace qel {

/// What a save slot holds: the progress of one game and the player's options.
/// Its defaults are those of a game that has not begun.
struct QelGameSave {
    int ghostsFound = 1;
    int currentGhost = 0;
    UsageTable ghostUsage;
    UsageTable hauntableUsage;
    bool hasStarted = false;
    double musicVolume = 1;
    double sfxVolume = 1;
    double speechVolume = 1;
    bool fullscreen = false;

    // A record that holds only options, from before any game, may lack these.
    std::optional<BuildingStats> museum = BuildingStats(20, 2);
    std::optional<BuildingStats> hospital = BuildingStats(20, 2);
    std::optional<BuildingStats> theatre = BuildingStats(20, 2);
    std::optional<BuildingStats> ship = BuildingStats(20, 3);
    std::optional<BuildingStats> clock = BuildingStats(0, 0);

    FlagTable ghostsFoundLookup;

    /// Makes this record and the buildings' known to the AMF reader.
    static void registerClasses();

    /// The stored form, one AMF 3 object.
    Bytes encode() const;

    /// Throws `Error` if the bytes hold no such record, or one that the game cannot play on.
    static QelGameSave decode(ByteView bytes);

    bool operator==(const QelGameSave&) const = default;
};

} // namespace qel
