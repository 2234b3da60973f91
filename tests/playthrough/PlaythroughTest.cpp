/*
 * Plays whole games with a TestPlayer, from the title through the town and the ending back to the
 * title. A Sitting bundles the game with its pilot, tour and player; begin() and finish() do the
 * two ends of a playthrough. One test runs a game for each listed style and build and checks the
 * achievements, another splits a game between two runs that share a storage folder.
 */
#include "playthrough/TestPlayer.h"

#include "framework/apis/API.h"
#include "game/QelAchievements.h"
#include "game/data/QelGameStats.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "playthrough/Setting.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

#include <iostream>

namespace qel::test {
namespace {

using testing::IsEmpty;
using A = QelAchievements;

struct Game {
    Style style;
    Build build;
    std::uint64_t seed;
};

// Also supplies the test's name through PrintToStringParamName, so no two entries of GAMES may
// share style and build.
std::ostream& operator<<(std::ostream& out, const Game& game) {
    return out << game.style << game.build;
}

/// What a style earns whatever the luck. Together they are all ten.
std::vector<std::string> achievementsOf(Style style) {
    switch (style) {
    case Style::Gentle:
        return {A::GHOST_TOWN, A::THE_FRIENDLY_GHOST};
    case Style::Fierce:
        return {A::GHOST_TOWN, A::THE_FINAL_CURTAIN, A::MASS_HYSTERIA};
    case Style::Thorough:
        return {A::GHOST_TOWN,  A::NINE_TENTHS_OF_THE_LAW, A::SPICE_OF_LIFE, A::SPIRIT_LEVEL,
                A::NEXT_OF_KIN, A::JAMES_THE_ZOMBIE_ZEBRA, A::GRIM_DETECTIVE};
    default:
        return {A::GHOST_TOWN};
    }
}

/// One run of the program, with a player at the controls.
struct Sitting {
    // QEL_PLAYER_SEED shifts the seeds of all games: with 100, the game with seed 3 plays with
    // 103.
    Sitting(const Game& played, const TempFolder& storage)
        : game(played.build,
               {.seed = played.seed + setting("QEL_PLAYER_SEED", 0), .storageFolder = storage.path()}),
          player(game, pilot, played.style) {}
    // Runs while the members still exist, so it covers everything up to the end of the test.
    ~Sitting() { EXPECT_THAT(game.gaps, IsEmpty()); }

    void begin() {
        // Needs storage without a save; a game that is already under way goes through
        // continueGame() instead.
        ASSERT_FALSE(game.await<TitleScreen>().hasSave());
        tour.beginGame();
        tour.takeLesson();
    }

    void finish() {
        player.emptyTheTown();
        game.await<EndingScreen>();
        for (const BuildingPlan& plan : townPlan()) {
            const BuildingStats& stats = *plan.stats;
            // Plans without specials are left out of the count.
            if (plan.specialsList.empty())
                continue;
            // Everyone in the building must have ended in exactly one of the three ways.
            EXPECT_EQ(stats.scared + stats.jumped + stats.killed, PEOPLE_IN_A_BUILDING) << plan.name;
            std::cout << plan.name << ": " << stats.time / 1000 << " s, " << stats.jumped
                      << " leapt, atmosphere " << static_cast<int>(stats.atmosphere()) << "\n";
        }
        tour.leaveTotals();
        // A finished game must not be offered for continuing.
        EXPECT_FALSE(game.await<TitleScreen>().hasSave());
    }

    static constexpr int PEOPLE_IN_A_BUILDING = 20;

    // The order matters: pilot, tour and player are built on the game and are destroyed before it.
    RealGame game;
    Pilot pilot{game};
    Tour tour{game, pilot};
    TestPlayer player;
};

class Playthrough : public testing::TestWithParam<Game> {};

TEST_P(Playthrough, GoesFromTitleToTitleAndEarnsItsAchievements) {
    // Declared before the sitting, so the folder outlives the game that saves into it.
    const TempFolder storage;
    Sitting sitting(GetParam(), storage);
    sitting.begin();
    sitting.finish();
    for (const std::string& name : achievementsOf(GetParam().style))
        EXPECT_EQ(API::achievements->getByName(name)->progress, 1) << name;
}

const Game GAMES[] = {
    {Style::Thorough, Build::Console, 1},
#ifndef __SANITIZE_ADDRESS__ // Under the sanitizers a game takes minutes, and the first one touches
                             // everything.
    {Style::Thorough, Build::Desktop, 2}, {Style::Plain, Build::Desktop, 3},
    {Style::Plain, Build::Console, 4},    {Style::Gentle, Build::Desktop, 5},
    {Style::Gentle, Build::Console, 6},   {Style::Fierce, Build::Desktop, 7},
    {Style::Fierce, Build::Console, 8},
#endif
};

INSTANTIATE_TEST_SUITE_P(Town, Playthrough, testing::ValuesIn(GAMES), testing::PrintToStringParamName());

#ifndef __SANITIZE_ADDRESS__
TEST(InterruptedPlaythrough, IsContinuedInANewProcessAndFinished) {
    constexpr int LEFT_IN_HOSPITAL = 9;
    const TempFolder storage;
    // QelGameStats is static. Had the first sitting run in this process, its numbers could still
    // be in memory and hide a save that lacks them.
    inAnEarlierRun([&] {
        Sitting first({Style::Plain, Build::Desktop, 9}, storage);
        first.begin();
        first.player.scareOut(Building::BUILDING_MUSEUM);
        // Leaves the building half done, so the save has to carry a partial state too.
        first.player.scareOut(Building::BUILDING_HOSPITAL, LEFT_IN_HOSPITAL);
        first.pilot.travelTo(Building::BUILDING_CLOCK);
        first.tour.quitToTitle();
    });

    Sitting second({Style::Plain, Build::Desktop, 10}, storage);
    second.tour.continueGame();
    // One building was emptied, one left with at most nine people and one never visited, and each
    // must come back that way.
    EXPECT_EQ(QelGameStats::museum.regular, 0);
    EXPECT_LE(QelGameStats::hospital.regular, LEFT_IN_HOSPITAL);
    EXPECT_EQ(QelGameStats::ship.people, Sitting::PEOPLE_IN_A_BUILDING);
    second.finish();
}
#endif

} // namespace
} // namespace qel::test
