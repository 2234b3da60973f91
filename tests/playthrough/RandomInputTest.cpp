// QEL_RANDOM_FRAMES=1000000 makes a long run of this, and QEL_RANDOM_SEED=2 another.

#include "game/screens/CreditsScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "platform/render/DrawList.h"
#include "platform/sound/RecordingOutput.h"
#include "playthrough/Monkey.h"
#include "playthrough/Setting.h"
#include "support/Installation.h"
#include "support/StoredGame.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

#include <typeindex>

namespace qel::test {
namespace {

// How many different screen types the bouts must have seen before the test may end.
constexpr std::size_t SCREENS = 6;
constexpr int LONGEST_BOUT = 600;
constexpr int FRAMES_PER_PICTURE = 8;

/// Bouts of random input take turns with a player who must be able to go on from wherever they end.
class RandomInput : public testing::TestWithParam<Build> {
protected:
    // Called while game is being initialised, so it may only use members declared before it.
    HeadlessOptions options() const {
        HeadlessOptions options = installation.options();
        // Seed 1 gives 40 * 2 = 80; over all seeds the value runs from 40 to 320.
        options.seed = seed;
        // Input then also falls into the loading of screens, buildings and objects.
        options.backgroundTime = 40 * (1 + seed % 8);
        return options;
    }

    void runBout() {
        // Lives as long as the bout, so keys, pads and pointer are released before goOn() takes
        // the controls.
        Monkey monkey(game, chance);
        // A bout has 0 to 599 frames.
        for (int left = chance() % LONGEST_BOUT; left > 0; --left) {
            monkey.act();
            game.host.runFrames();
            const AbstractScreen& screen = *game.screen<AbstractScreen>();
            // Counts by the actual type of the screen, not by AbstractScreen. Frames that pass in
            // goOn() are not counted.
            ++framesOn[typeid(screen)];
            if (++frames % FRAMES_PER_PICTURE == 0) {
                // The sum is enough for both coordinates: if either is infinite or not a number,
                // so is the sum.
                ASSERT_TRUE(std::ranges::all_of(game.host.drawList().vertices(), [](const auto& vertex) {
                    return std::isfinite(vertex.x + vertex.y);
                }));
            }
        }
    }

    /// Lets whatever is under way finish, and closes the overlay.
    void settle(Pilot& pilot) {
        game.runSeconds(2);
        game.runUntil([this] { return isAtRest(); }, "a screen that runs", 10);
        if (game.screen<EndingScreen>())
            game.await<FinalScreen>();
        pilot.tap(Control::Down);
        Tour(game, pilot)
            .tapUntil(
                Control::Quit, [this] { return !game.overlayPage(); }, "the overlay to close");
        // Closing the overlay may itself have started a change of screen.
        game.runUntil([this] { return isAtRest(); }, "a screen that runs", 10);
    }

    // A screen that is irising out can still be running, but it is about to be replaced, so that
    // does not count as rest.
    bool isAtRest() const {
        const IrisScreen* withIris = game.screen<IrisScreen>();
        return game.screen<AbstractScreen>()->isRunning && !(withIris && withIris->irisingOut());
    }

    // Chooses by the screen that the bout ended on. The totals are left only after a bout has
    // spent a frame on them, and then only half the time; otherwise the next bout starts there,
    // which is how that screen gets its share of random input.
    void goOn() {
        Pilot pilot(game, chance() % 2 ? Device::Pad : Device::Keys);
        Tour tour(game, pilot);
        settle(pilot);
        if (const TitleScreen* title = game.screen<TitleScreen>())
            title->hasSave() && chance() % 2 ? tour.continueGame() : tour.beginGame();
        else if (game.screen<CreditsScreen>())
            tour.skipFilm();
        else if (game.screen<TutorialScreen>())
            tour.takeLesson();
        else if (game.screen<GameScreen>())
            goOnInTown(pilot, tour);
        else if (framesOn.contains(typeid(FinalScreen)) && chance() % 2)
            tour.leaveTotals();
    }

    void goOnInTown(Pilot& pilot, Tour& tour) {
        // One in ten quits and one in ten jumps to the ending. Draws 2 to 5 stay in the present
        // building, and 6 to 9 pick one of the five at random, which may be the same.
        const int choice = chance() % 10;
        if (choice == 0)
            return tour.quitToTitle();
        if (choice == 1)
            return tour.cheatToEnding();
        pilot.travelTo(choice < 6 ? RealGame::building().buildingID : 1 + chance() % 5);
        // Looked up after the journey, because building() may now be another one.
        if (const auto& objects = RealGame::building().hauntables->hauntableList; !objects.empty())
            pilot.possess(*objects[chance() % objects.size()]);
    }

    // The order of these members matters: chance needs the seed, and the game needs both seed and
    // installation through options().
    const unsigned seed = setting("QEL_RANDOM_SEED", 1);
    std::mt19937 chance{seed};
    const Installation installation{Installation::Cheats::On};
    RealGame game{GetParam(), options()};
    std::map<std::type_index, int> framesOn;
    int frames = 0;
};

TEST_P(RandomInput, BreaksNothingAndLeavesNoScreenStuck) {
    const int wanted = setting("QEL_RANDOM_FRAMES", 2500);
    while (frames < wanted || framesOn.size() < SCREENS) {
        // Ends a run that keeps missing a screen: with 2500 frames wanted, it gives up at 62500.
        ASSERT_LT(frames, wanted + 100 * LONGEST_BOUT) << "a screen was never reached";
        ASSERT_NO_FATAL_FAILURE(runBout());
        ASSERT_NO_THROW(goOn()) << "after " << frames << " frames";
        // Whatever the bout did, the save on disk must still be readable.
        ASSERT_NO_THROW(storedGame(installation.storage()));
        // The records would otherwise pile up over a long run.
        game.host.recordedAudio().clearRecords();
    }
    EXPECT_THAT(game.gaps, testing::IsEmpty());
    for (const auto& [screen, count] : framesOn)
        RecordProperty(screen.name(), count);
}

INSTANTIATE_TEST_SUITE_P(On, RandomInput, testing::Values(Build::Desktop, Build::Console),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
