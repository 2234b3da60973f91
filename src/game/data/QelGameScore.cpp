// The rules of `QelGameStats`: score, completion and achievements.

#include "game/data/QelGameStats.h"

#include "framework/apis/API.h"
#include "game/QelAchievements.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace qel {

namespace {

// A building can get the worst rank with some haunts used; the whole game only with none.
constexpr double BUILDING_RANK_SPREAD = 4.49;
// With this spread, rank 5 needs 4 * (total - used) / total to reach 4, which happens only at zero
// used. The building spread is looser: 2 of 20 used gives 4.49 * 18 / 20 = 4.04 and rank 5, while
// 3 of 20 gives 3.82 and rank 4.
constexpr double GAME_RANK_SPREAD = 4;

constexpr int CALLS_PER_ACHIEVEMENT_CHECK = 4;

// Rank 1 is the best, reached when all haunts are used, and 5 is the worst.
int rankFor(int hauntsUsed, int hauntsTotal, double spread) {
    // Without this the division below would be by zero, and converting its result to int is
    // undefined.
    if (hauntsTotal == 0)
        return 1;
    // The double stands first so that the division is not done in integers; the cast then drops
    // the fraction.
    return 1 + static_cast<int>(spread * (hauntsTotal - hauntsUsed) / hauntsTotal);
}

} // namespace

void QelGameStats::updateFigures() {
    // std::invoke takes data members and member functions alike, so the same lambda sums plain
    // counts and the computed atmosphere.
    const auto sum = [](auto field) {
        // The unary plus turns the int reference that a data member yields into a plain int;
        // without it, total would be declared as a reference.
        decltype(+std::invoke(field, museum)) total = 0;
        for (const BuildingStats* building : populated())
            total += std::invoke(field, building);
        return total;
    };
    totalScared = sum(&BuildingStats::scared);
    totalJumped = sum(&BuildingStats::jumped);
    totalKilled = sum(&BuildingStats::killed);
    totalHaunts = sum(&BuildingStats::hauntsTotal);
    totalHauntsUsed = sum(&BuildingStats::hauntsUsed);
    totalHauntablesPossessed = sum(&BuildingStats::hauntablesPossessed);
    totalHauntables = sum(&BuildingStats::hauntablesTotal);
    totalAtmosphere = sum(&BuildingStats::atmosphere);
}

void QelGameStats::calcScore() {
    // Starts from zero so that scoring twice does not count the time twice.
    gameTime = 0;
    for (BuildingStats* building : populated()) {
        building->rank = rankFor(building->hauntsUsed, building->hauntsTotal, BUILDING_RANK_SPREAD);
        gameTime += building->time;
    }
    topGhost = getBest(ghostUsage);
    topHaunt = getBest(hauntableUsage);
    // Must run before the game rank, which is worked out from the totals set here.
    updateFigures();
    gameRank = rankFor(totalHauntsUsed, totalHaunts, GAME_RANK_SPREAD);
}

int QelGameStats::getBest(const UsageTable& list) {
    int best = 0;
    int bestUsage = 0;
    for (int id = 0; id < list.size(); ++id) {
        // The strict comparison keeps the lowest id on a tie: usages 0, 3, 5, 5 give id 2.
        if (list[id] > bestUsage) {
            best = id;
            bestUsage = list[id];
        }
    }
    return best;
}

bool QelGameStats::checkComplete() {
    const auto isEmpty = [](const BuildingStats* building) { return building->people == 0; };
    return std::ranges::all_of(populated(), isEmpty) && ghostsFound == MAIN_GHOSTS;
}

void QelGameStats::updateAchievements(bool force) {
    // The increment comes first in the condition, so each call counts. Calls one to three return
    // here and the fourth goes on; a forced call also restarts the count.
    if (++_achievementsTick < CALLS_PER_ACHIEVEMENT_CHECK && !force)
        return;
    _achievementsTick = 0;
    updateFigures();

    // `hasCompletedGame` stays set during a second game, in which nobody has jumped yet: only the forced
    // check sees the counters of the game that was finished.
    const bool judgingFinishedGame = hasCompletedGame && force;

    const std::pair<const char*, bool> rules[] = {
        {QelAchievements::THE_FINAL_CURTAIN, totalJumped >= 10},
        {QelAchievements::MASS_HYSTERIA, currentFreaked >= 5},
        {QelAchievements::NINE_TENTHS_OF_THE_LAW, totalHauntablesPossessed >= totalHauntables},
        {QelAchievements::SPICE_OF_LIFE, totalHauntsUsed >= totalHaunts},
        {QelAchievements::SPIRIT_LEVEL, totalAtmosphere >= 4 * BuildingStats::MAX_ATMOSPHERE},
        {QelAchievements::NEXT_OF_KIN, ghostsUsed >= MAIN_GHOSTS},
        {QelAchievements::JAMES_THE_ZOMBIE_ZEBRA, museum.hauntsUsedLookup[15][3]},
        {QelAchievements::GRIM_DETECTIVE, museum.hauntsUsedLookup[35][2]},
        {QelAchievements::GHOST_TOWN, hasCompletedGame},
        {QelAchievements::THE_FRIENDLY_GHOST, judgingFinishedGame && totalJumped == 0},
    };
    for (const auto& [name, earned] : rules) {
        // An achievement that is already complete is not submitted again, though its rule may hold
        // on each later check.
        if (earned && API::achievements->getByName(name)->progress < 1)
            API::achievements->submitAchievement(name, 1);
    }
}

void QelGameStats::fakeScore() {
    for (BuildingStats* building : populated()) {
        building->hauntsUsed = 1 + Random::below(50);
        building->killed = building == &ship ? 3 : 2;
        building->jumped = Random::below(15);
        // Takes what is left of 20, so that the three outcomes add up to the 20 people a building
        // has in a new game.
        building->scared = 20 - (building->killed + building->jumped);
    }
}

} // namespace qel
