/*
 * Plays the whole game without a display through the keyboard, the ghost's position and the host's
 * clock, and checks what happens when screens and buildings change. Tests start on the title and
 * mostly jump straight to the town, then move the ghost past a side or into an object. The awkward
 * moments are the point: leaving during a load, while paused, or with an object possessed. Much of
 * the state is static and outlives a screen, so several tests check what remains on the next one.
 */
#include "game/screens/GameScreen.h"

#include "PlainGame.h"
#include "framework/audio/Audio.h"
#include "framework/save/SaveManager.h"
#include "framework/texture/TextureManager.h"
#include "game/data/QelGameSave.h"
#include "game/data/QelGameStats.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/host/Keys.h"
#include "platform/sound/RecordingOutput.h"

namespace qel::test {
namespace {

struct Screens : PlainGame {
    /// Puts the ghost on the object at that place and presses the key.
    void possessAt(double x, double y) {
        // Position and velocity are both set, since leftover speed would carry the ghost off the
        // object during the frames before the key.
        ghost().position = {x, y};
        ghost().velocity = {};
        host.runFrames(3);
        host.tapKey(key::SPACE);
        host.runFrames(30);
    }

    void quitToTitle() {
        // Escape opens the pause overlay and the other keys work through its choices. The letters
        // are written as `int{'S'}` because a braced list in a loop needs elements of one type.
        for (int code : {key::ESCAPE, key::UP, key::UP, int{'S'}, key::UP, int{'S'}})
            host.tapKey(code);
    }
};

TEST_F(Screens, FlyingOutAtASideLeadsIntoTheNeighbourAndSendsOtherGhostsHome) {
    GameScreen& town = skipToTown();
    host.advance(1200);
    // Beyond the left side of the clock building, whose neighbour there is the hospital.
    ghost().position = {-860, -1800};
    ASSERT_TRUE(host.runUntil([&] { return town.hud()->irisingOut; }, 2));
    const auto timePlayed = QelGameStats::gameTime;
    ASSERT_TRUE(host.runUntil([&] { return town.isLoadingBuilding(); }));
    // Play time stands still from the moment the iris starts to close until the load begins.
    EXPECT_EQ(QelGameStats::gameTime, timePlayed);

    // Stops the ghost, so that its arrival place can be checked to within one unit.
    ghost().velocity = {};
    ASSERT_TRUE(host.runUntil([&] { return !town.isLoadingBuilding(); }));
    EXPECT_EQ(town.currentBuilding()->buildingName, "hospital");
    // It left on the left and so comes in on the right, at 1300.
    EXPECT_NEAR(ghost().position.x, 1300, 1);
    EXPECT_NEAR(ghost().position.y, -1400, 1);
    EXPECT_TRUE(host.recordedAudio().last("music/hospital.mp3"));

    GhostManager::instance().findGhost(Ghost::GHOST_NURSE);
    Ghost& nurse = *GhostManager::instance().ghostIDLookup[Ghost::GHOST_NURSE];
    ghost().building->addGhost(nurse);
    // Past the right side of the hospital. Another ghost changes building within one frame, with
    // no iris or load, and lands at -800 just inside the clock building's left side.
    nurse.position = {1400, -400};
    host.runFrames(1);
    EXPECT_EQ(nurse.building->buildingName, "clock");
    EXPECT_EQ(nurse.position.x, -800);
}

TEST_F(Screens, TheVignetteDimsTheMusicButNeverThePlayersSetting) {
    skipToTown();
    host.advance(3000);
    const auto music = host.recordedAudio().last("music/clock.mp3")->playback;
    Audio::music->setVolume(1);
    // Measured at a setting of 1, so the later checks hold whatever level the output gives the
    // track.
    const double full = music->volume();

    GameScreen::playVignette();
    host.advance(1000);
    // Played again while the first is still dimming the music: the level must be 0.3 of full, not
    // 0.3 * 0.3 = 0.09.
    GameScreen::playVignette();
    host.advance(1000);
    EXPECT_DOUBLE_EQ(music->volume(), full * 0.3);
    QelGameStats::save();
    // The save must hold the player's 1 and not the dimmed level.
    EXPECT_EQ(QelGameSave::decode(*SaveManager::loadFromSlot(1)).musicVolume, 1);

    // Changed while the music is dimmed; once the vignette is over, the music must come back to
    // the new setting and not the old one.
    Audio::music->setVolume(0.4);
    host.advance(650);
    EXPECT_DOUBLE_EQ(music->volume(), full * 0.4);
}

TEST_F(Screens, LeavingCompletesBeforeTheFirstIrisAndWithTheOverlayOpen) {
    GameScreen& town = skipToTown();
    // No time has passed since the town came up, so its first iris has not finished opening.
    host.tapKey(key::ESCAPE);
    ASSERT_TRUE(town.isPaused());
    host.tapKey(key::ENTER);
    await<EndingScreen>();

    await<FinalScreen>();
    host.tapKey(key::ESCAPE);
    host.tapKey(key::ESCAPE);
    host.tapKey('S');
    // Reaching the end of the game leaves no save to continue from.
    EXPECT_FALSE(await<TitleScreen>().hasSave());
    EXPECT_FALSE(host.exitRequested());
}

TEST_F(Screens, LeavingCompletesWhileABuildingLoads) {
    GameScreen& town = skipToTown();
    host.advance(1200);
    ghost().position = {860, -900};
    ASSERT_TRUE(host.runUntil([&] { return town.isLoadingBuilding(); }));
    // Leaving wins over the load in progress: the ending comes, and the theatre's music is never
    // started.
    host.tapKey(key::ENTER);
    ASSERT_TRUE(town.isLeaving());
    await<EndingScreen>();
    EXPECT_FALSE(host.recordedAudio().last("music/theatre.mp3"));
}

TEST_F(Screens, AGameQuitInsideAnObjectContinuesAndLeavesNothingBehind) {
    skipToTown();
    const int hauntsTotal = QelGameStats::museum.hauntsTotal;
    // Counted before the quit and compared after continuing, to show that the abandoned town
    // released its players.
    const int players = MoktoPlayerController::playerCount();
    possessAt(-500, -30);
    ASSERT_TRUE(ghost().haunting);
    GameScreen::playVignette();
    quitToTitle();

    TitleScreen& title = await<TitleScreen>();
    // The callback belonged to the town that is gone, so it has to be empty by the time the title
    // runs.
    EXPECT_FALSE(GameScreen::playVignette);
    // A raises the question about a new game; after a second A, S raises the one about continuing,
    // and the last S accepts it.
    host.tapKey('A');
    EXPECT_EQ(title.dialogue(), TitleScreen::Dialogue::NewGame);
    host.tapKey('A');
    host.tapKey('S');
    EXPECT_EQ(title.dialogue(), TitleScreen::Dialogue::Continue);
    host.tapKey('S');

    await<GameScreen>();
    EXPECT_FALSE(ghost().haunting);
    // The count comes back from the save although the possession itself does not. The total of
    // haunts must not be added up a second time.
    EXPECT_EQ(QelGameStats::clock.hauntablesPossessed, 1);
    EXPECT_EQ(QelGameStats::museum.hauntsTotal, hauntsTotal);
    EXPECT_EQ(MoktoPlayerController::playerCount(), players);
}

TEST_F(Screens, APushedObjectFallsSilentAtOnceButKeepsItsGhostUntilTheIrisHasClosed) {
    GameScreen& town = skipToTown();
    host.advance(1200);
    ghost().position = {860, -900};
    ASSERT_TRUE(host.runUntil([&] { return ghost().building->buildingName == "theatre"; }));
    possessAt(-250, -30);
    // Right is held and not released, so the object is still being pushed when Enter is tapped.
    host.pressKey(key::RIGHT);
    host.runFrames(5);
    const auto* creak = host.recordedAudio().last("sfx/hauntables/WOOD CREAK.mp3");
    ASSERT_TRUE(creak && creak->playback->isPlaying());
    // A copy of the handle, used after leaving to ask about this very sound.
    const auto playback = creak->playback;

    host.tapKey(key::ENTER);
    ASSERT_TRUE(town.isLeaving());
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_FALSE(ghost().faceVisible()) << "it would show where the ghost went in";
    await<EndingScreen>();
    EXPECT_FALSE(ghost().haunting);
}

TEST_F(Screens, TheTutorialOfASecondGameAlsoBeginsWithTheTailDrawnIn) {
    skipToTown();
    possessAt(-500, -30);
    ASSERT_TRUE(ghost().haunting);
    // Replaces the town while the ghost is inside an object, so the tail is still drawn in from
    // the first game.
    game.screenManager()->replaceScreen(std::make_unique<TutorialScreen>());
    await<TutorialScreen>();
    host.advance(1200);

    const auto& tail = dynamic_cast<const Sprite&>(*ghost().graphics->children().front());
    // Without this check, `none_of` would also pass on a tail with no pieces.
    ASSERT_EQ(tail.numChildren(), GhostTail::LENGTH);
    EXPECT_TRUE(std::ranges::none_of(tail.children(), [](const auto& piece) { return piece->visible(); }));
}

TEST_F(Screens, TheTutorialWaitsForThePlayerAndLeavesItsObjectToTheTown) {
    host.tapKey('S');
    await<CreditsScreen>();
    host.tapKey('S');
    TutorialScreen& lesson = await<TutorialScreen>();
    host.advance(1200);

    // Presses the key the given number of times and returns the step reached. More presses than
    // the lesson accepts show where it waits for the player.
    const auto stepAfter = [&](int code, int presses) {
        while (presses-- > 0)
            host.tapKey(code);
        return lesson.tutorialStep();
    };
    EXPECT_EQ(stepAfter('A', 1), 1);
    EXPECT_EQ(stepAfter('S', 1), 2);
    ghost().position = {300, -200};
    // Five presses from step 2 would give 7, but the lesson stops at 5 until the object is
    // possessed.
    EXPECT_EQ(stepAfter('S', 5), 5);
    // The tutorial's object stands at 0, where `PlainGame` puts it, while the town's stands at
    // -500.
    possessAt(0, -30);
    EXPECT_EQ(lesson.tutorialStep(), 6);
    EXPECT_EQ(stepAfter('A', 1), 6) << "the ghost is still inside";
    EXPECT_EQ(stepAfter('S', 4), 8);
    EXPECT_EQ(stepAfter('D', 1), 9);
    host.runFrames(60);
    EXPECT_EQ(stepAfter('S', 6), 15);

    await<GameScreen>();
    EXPECT_FALSE(Ghost::radialLock);
    // The tutorial and the town use the same object, so closing the lesson must not drop its
    // textures.
    EXPECT_NE(TextureManager::registration("hauntable65"), 0u);
    possessAt(-500, -30);
    EXPECT_TRUE(ghost().haunting);
}

} // namespace
} // namespace qel::test
