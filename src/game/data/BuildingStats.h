#pragma once

#include "game/data/IdTable.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qel {

/// One building's counters. The town writes them as it plays; the save record, the head-up display and
/// the score read them.
class BuildingStats {
public:
    /// Hauntable ids run from 0 to one below this.
    static constexpr int HAUNTABLE_IDS = 200;
    static constexpr double MAX_ATMOSPHERE = 100;

    BuildingStats() : BuildingStats(0) {}

    /// `special` of the `people` are ghosts in human form.
    explicit BuildingStats(int people, int special = 0)
        : people(people), regular(people - special), special(special) {}

    double atmosphere() const { return _atmosphere; }
    void setAtmosphere(double value) { _atmosphere = std::clamp(value, 0.0, MAX_ATMOSPHERE); }

    bool operator==(const BuildingStats&) const = default;

    std::uint32_t time = 0; ///< Milliseconds of play inside the building.

    // Who is still inside: everyone, the ordinary people, and the ghosts in human form.
    int people;
    int regular;
    int special;

    // Who has gone: out of a door, out of a window, and released as a ghost.
    int scared = 0;
    int jumped = 0;
    int killed = 0;

    int hauntsUsed = 0; ///< Distinct powers used; moving an object counts as one of its haunts.
    int hauntablesPossessed = 0;
    int hauntablesTotal = 0;
    int hauntsTotal = 0;
    int rank = 0; ///< From 1, the best, to 5, once the score has been worked out.

    FlagTable hauntsMovedLookup;                           ///< By hauntable id.
    std::array<FlagTable, HAUNTABLE_IDS> hauntsUsedLookup; ///< By hauntable id, then power id.
    FlagTable hauntablesPossessedLookup;                   ///< By hauntable id.

private:
    double _atmosphere = 0.01;
};

} // namespace qel
