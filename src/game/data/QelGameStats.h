#pragma once

#include "game/data/BuildingStats.h"

#include <array>
#include <cstdint>

namespace qel {

/// The progress of the game being played, with the rules that turn it into a score and achievements.
/// The town writes straight into these fields: a building keeps a reference to its record, and `reset`
/// and `load` are called only while no town building exists.
class QelGameStats {
public:
    /// The boy and the nine ghosts that hide in the town.
    static constexpr int MAIN_GHOSTS = 10;

    QelGameStats() = delete;

    static void registerClasses();

    /// Makes the progress that of a new game.
    static void reset();

    /// Adopts the saved progress and options, if there are any. A damaged record is kept aside and
    /// reported, and counts as no save.
    static void load();
    static void save();

    /// Works out the ranks, the game time, the favourites and the totals.
    static void calcScore();

    /// The first id with the largest usage, or 0 if nothing was used.
    static int getBest(const UsageTable& list);
    static bool checkComplete();

    /// Runs the achievement rules on every fourth call. Forcing runs them at once, and is how a
    /// finished game is judged.
    static void updateAchievements(bool force = false);

    /// Invents results, for looking at the results screens.
    static void fakeScore();

    static inline BuildingStats museum;
    static inline BuildingStats hospital;
    static inline BuildingStats theatre;
    static inline BuildingStats ship;
    static inline BuildingStats clock;

    static inline int ghostsFound = 0;
    static inline FlagTable ghostsFoundLookup;
    static inline int currentGhost = 0;
    static inline int currentFreaked = 0; ///< People freaking out right now.
    static inline int ghostsUsed = 0;     ///< Ghosts that the player has steered in this run.
    static inline UsageTable ghostUsage;
    static inline UsageTable hauntableUsage;

    // Set by `calcScore`.
    static inline std::uint32_t gameTime = 0;
    static inline int gameRank = 0;
    static inline int topGhost = 0;
    static inline int topHaunt = 0;

    // Sums over the populated buildings, as of the last score or achievement check.
    static inline int totalScared = 0;
    static inline int totalJumped = 0;
    static inline int totalKilled = 0;
    static inline int totalHauntablesPossessed = 0;
    static inline int totalHauntables = 0;
    static inline int totalHauntsUsed = 0;
    static inline int totalHaunts = 0;
    static inline double totalAtmosphere = 0;

    static inline int saveSlotID = 1;
    static inline bool isCheating = false;     ///< Makes `reset` set up a town that is nearly won.
    static inline bool hasStartedGame = false; ///< This game has reached the town.
    static inline bool hasCompletedGame = false;

private:
    /// The clock tower has no people and no part in the score.
    static std::array<BuildingStats*, 4> populated() { return {&museum, &hospital, &theatre, &ship}; }
    static void updateFigures();

    static inline int _achievementsTick = 0;
};

} // namespace qel
