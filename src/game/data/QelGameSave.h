#pragma once

#include "game/data/BuildingStats.h"
#include "platform/core/Bytes.h"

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
    BuildingStats museum{20, 2};
    BuildingStats hospital{20, 2};
    BuildingStats theatre{20, 2};
    BuildingStats ship{20, 3};
    BuildingStats clock{0, 0};
    FlagTable ghostsFoundLookup;

    /// The stored form, one AMF 3 object.
    Bytes encode() const;

    /// Throws `Error` if the bytes hold no such record, or one that the game cannot play on.
    static QelGameSave decode(ByteView bytes);

    bool operator==(const QelGameSave&) const = default;
};

} // namespace qel
