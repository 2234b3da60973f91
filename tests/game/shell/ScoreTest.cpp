/*
 * Writes counters into the static fields of QelGameStats, calls calcScore, checkComplete or
 * updateAchievements, and reads the results back. That state outlives a single test, so tests call
 * beginGame or set what they rely on themselves. The achievement tests also need a running game,
 * because unlocks are heard through the achievements API.
 */
#include "framework/apis/API.h"
#include "game/data/QelGameStats.h"
#include "support/BareGame.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stats = QelGameStats;

// The clock tower is missing on purpose: its figures count neither in the totals nor towards
// completion. Four buildings with 40 haunts make the 160 that the game's rank is measured against.
const std::array POPULATED{&Stats::museum, &Stats::hospital, &Stats::theatre, &Stats::ship};

/// A new game as it stands once the town has counted its objects.
void beginGame() {
    Stats::reset();
    for (BuildingStats* building : POPULATED) {
        building->hauntsTotal = 40;
        building->hauntablesTotal = 10;
    }
}

TEST(Score, RanksFollowTheShareOfHauntsLeftUnused) {
    beginGame();
    // With 32 of 40 used, 20% is left and the rank is still 1; with 31, 22.5% is left and it drops
    // to 2. At the other end, 5 used leaves 87.5% for rank 4, and 4 used leaves 90% for rank 5.
    for (const auto& [used, rank] : {std::pair{40, 1}, {32, 1}, {31, 2}, {5, 4}, {4, 5}, {0, 5}}) {
        Stats::ship.hauntsUsed = used;
        Stats::calcScore();
        EXPECT_EQ(Stats::ship.rank, rank) << used << " of 40";
    }
    // The ship alone carries the sum for the whole game, even beyond its own 40, as the other
    // buildings stay at 0. The game's steps differ from a building's: 40 of 160 leaves 75% and
    // gives rank 4, and a single haunt used is enough to avoid rank 5.
    for (const auto& [used, rank] : {std::pair{160, 1}, {120, 2}, {41, 3}, {40, 4}, {1, 4}, {0, 5}}) {
        Stats::ship.hauntsUsed = used;
        Stats::calcScore();
        EXPECT_EQ(Stats::gameRank, rank) << used << " of 160";
    }

    // No totals are set after this reset, so the share would be nothing divided by nothing. The
    // rank must come out as the best one all the same.
    Stats::reset();
    Stats::calcScore();
    EXPECT_EQ(Stats::museum.rank, 1) << "a building without haunts";
    EXPECT_EQ(Stats::gameRank, 1);
}

TEST(Score, TotalsLeaveOutTheClockTowerAndTheFirstOfEqualFavouritesWins) {
    beginGame();
    // This stale value must be replaced and not added to: 1000 + 234 gives 1234, without the
    // clock's 50,000.
    Stats::gameTime = 999;
    Stats::museum.time = 1000, Stats::ship.time = 234, Stats::clock.time = 50'000;
    Stats::hospital.scared = 3, Stats::theatre.scared = 4, Stats::clock.scared = 9;
    Stats::ship.jumped = 2, Stats::museum.killed = 1;
    // Ghosts 2 and 3 tie at 5 uses, and the lower index is expected.
    Stats::ghostUsage = UsageTable({0, 3, 5, 5});

    Stats::calcScore();
    EXPECT_EQ(Stats::gameTime, 1234u);
    EXPECT_EQ(Stats::totalScared, 7);
    EXPECT_EQ(Stats::totalJumped, 2);
    EXPECT_EQ(Stats::totalKilled, 1);
    EXPECT_EQ(Stats::topGhost, 2);
    EXPECT_EQ(Stats::topHaunt, 0);
}

TEST(Score, CompletionNeedsFourEmptyBuildingsAndTenGhosts) {
    for (BuildingStats* building : POPULATED)
        building->people = 0;
    Stats::clock.people = 5;
    Stats::ghostsFound = 9;
    EXPECT_FALSE(Stats::checkComplete());
    Stats::ghostsFound = 10;
    EXPECT_TRUE(Stats::checkComplete());

    // One person in a single building must be enough to prevent completion. The count goes back to
    // 0 so that the next building is tested alone.
    for (BuildingStats* building : POPULATED) {
        building->people = 1;
        EXPECT_FALSE(Stats::checkComplete());
        building->people = 0;
    }
}

struct Achievements : testing::Test {
    // The body runs after host and game are constructed, so starting the game cannot overwrite the
    // totals set here.
    Achievements() { beginGame(); }

    /// The ids that the check unlocked.
    std::vector<std::string> check(int calls = 4, bool force = false) {
        std::vector<std::string> unlocked;
        // Declared after the list that it fills by reference, so it goes out of scope first.
        const Connection listening = API::achievements->onSubmitAchievement.add(
            [&](const std::string& name) { unlocked.push_back(API::achievements->getByName(name)->id); });
        // Four calls are the default because the rules run on every fourth one, so a full round is
        // sure to include a run.
        for (int call = 0; call < calls; ++call)
            Stats::updateAchievements(force);
        host.runFrames(2);
        return unlocked;
    }

    HeadlessHost host;
    BareGame<> game{host};
};

TEST_F(Achievements, EachUnlocksOnceAndExactlyAtItsThreshold) {
    // Each change is given 0 for just short of the threshold, then 1 for on it.
    const std::pair<const char*, void (*)(int)> cases[] = {
        {"THE_FINAL_CURTAIN", [](int on) { Stats::museum.jumped = 5, Stats::ship.jumped = 4 + on; }},
        {"MASS_HYSTERIA", [](int on) { Stats::currentFreaked = 4 + on; }},
        {"NINE_TENTHS_OF_THE_LAW", [](int on) { Stats::theatre.hauntablesPossessed = 39 + on; }},
        {"SPICE_OF_LIFE", [](int on) { Stats::hospital.hauntsUsed = 159 + on; }},
        {"SPIRIT_LEVEL",
         [](int on) {
             // All four buildings are raised together, and 99.9 must not be rounded up to a full
             // atmosphere.
             for (BuildingStats* building : POPULATED)
                 building->setAtmosphere(99.9 + on);
         }},
        {"NEXT_OF_KIN", [](int on) { Stats::ghostsUsed = 9 + on; }},
        {"JAMES_THE_ZOMBIE_ZEBRA", [](int on) { Stats::museum.hauntsUsedLookup[15].set(2 + on, true); }},
        {"GRIM_DETECTIVE", [](int on) { Stats::museum.hauntsUsedLookup[35].set(1 + on, true); }},
        {"GHOST_TOWN", [](int on) { Stats::hasCompletedGame = on; }},
    };
    // Nothing is reset between cases, so the conditions of earlier ones still hold. The empty
    // result therefore also proves that they do not unlock a second time. For the first case the
    // jumps add up to 5 + 4 = 9, then to 10.
    for (const auto& [id, change] : cases) {
        change(0);
        EXPECT_THAT(check(), IsEmpty()) << id;
        change(1);
        EXPECT_THAT(check(), ElementsAre(id));
    }
}

TEST_F(Achievements, TheRulesRunOnEveryFourthCallAndForcingStartsTheCountAgain) {
    // These two calls leave the count halfway. If the forced call did not start it again, one of
    // the three calls that should stay silent would be the fourth.
    check(2);
    Stats::currentFreaked = 5;
    EXPECT_THAT(check(1, true), ElementsAre("MASS_HYSTERIA"));
    Stats::ghostsUsed = 10;
    EXPECT_THAT(check(3), IsEmpty());
    EXPECT_THAT(check(1), ElementsAre("NEXT_OF_KIN"));
}

TEST_F(Achievements, TheFriendlyGhostIsJudgedOnlyWhenAGameIsFinished) {
    // One jumper is enough to spoil the friendly ghost, so finishing this game unlocks just the
    // other achievement.
    Stats::ship.jumped = 1;
    Stats::hasCompletedGame = true;
    EXPECT_THAT(check(1, true), ElementsAre("GHOST_TOWN"));

    // A new game has no victims either, so an ordinary check must not take that for a friendly
    // finish. Forcing is what marks the end of a game here.
    beginGame();
    EXPECT_THAT(check(), IsEmpty()) << "a second game has only just begun";
    EXPECT_THAT(check(1, true), ElementsAre("THE_FRIENDLY_GHOST"));
}

} // namespace
} // namespace qel::test
