// Every way between the screens of the real game, taken by input alone.

#include "framework/audio/Audio.h"
#include "game/data/QelGameStats.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TutorialScreen.h"
#include "game/screens/TutorialSteps.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/pause/PauseOverlay.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/sound/RecordingOutput.h"
#include "support/ChildProcess.h"
#include "support/Installation.h"
#include "support/StoredGame.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using Dialogue = TitleScreen::Dialogue;
using enum Control;

// Zero is what overlayPage() answers while no page lies over the screen.
constexpr int CLOSED = 0;
constexpr int PAUSE = PauseOverlay::PAGE_PAUSE;
constexpr int QUIT_TITLE = PauseOverlay::PAGE_QUIT_TITLE;
constexpr int QUIT_GAME = PauseOverlay::PAGE_QUIT_GAME;
constexpr int OPTIONS = PauseOverlay::PAGE_OPTIONS;
constexpr int ACHIEVEMENTS = PauseOverlay::PAGE_ACHIEVMENTS;

// One way to play: a build together with the device at its controls. The name becomes the suffix
// of the test's name, so it has to be unique and made of letters and digits.
struct Hands {
    const char* name;
    Build build;
    Device device;
};

/// One run of the game with a player at its controls. It may lack nothing that it asks for.
struct Sitting {
    Sitting(const Hands& hands, const Installation& installation)
        : game(hands.build, installation.options()), pilot(game, hands.device) {
        game.runSeconds(0.1);
        pilot.tap(Up); // A first press may only change the glyphs.
    }
    // The check sits in the destructor so that it also runs when a failed ASSERT leaves a test
    // early. The members are still alive while this body runs.
    ~Sitting() { EXPECT_THAT(game.gaps, testing::IsEmpty()); }

    void tap(std::initializer_list<Control> controls) {
        for (const Control control : controls)
            pilot.tap(control);
    }

    // Only the page after the last press is answered, so a whole path through several pages can be
    // given in one list.
    int pageAfter(std::initializer_list<Control> controls) {
        tap(controls);
        return game.overlayPage();
    }

    /// In the designed picture, whose origin is its middle.
    void click(double x, double y) {
        // The point (0, 0) is the middle of the stage and y grows downwards: the pause has its
        // first entry at y = -130 and its last at 150.
        game.host.click({ResizableStage::stageCentre.x + x * ResizableStage::scale,
                         ResizableStage::stageCentre.y + y * ResizableStage::scale});
    }

    void playIntoTheTown() {
        tour.beginGame();
        tour.skipFilm();
        tour.takeLesson();
    }

    /// Answers the object's id.
    int possessIn(int buildingID) {
        // The journey comes first because building() answers the building that the ghost is in
        // now. The object taken is the first in that building's list.
        pilot.travelTo(buildingID);
        const Hauntable& object = *RealGame::building().hauntables->hauntableList.at(0);
        EXPECT_TRUE(pilot.possess(object));
        return object.data.hauntableID;
    }

    // The order of these three matters: members are built as declared, the pilot from the game and
    // the tour from both, and they are destroyed in reverse.
    RealGame game;
    Pilot pilot;
    Tour tour{game, pilot};
};

/// The number that a results animation shows on the instances `name`1 to `name``digits`.
int shown(const MoktoPlayer& results, const char* name, int digits) {
    // Frame 1 of a digit shows 0, so each frame counts one more than its digit. With two digits on
    // frames 5 and 3, the number becomes 4 and then 10 * 4 + 3 - 1 = 42.
    int number = 0;
    for (int place = 1; place <= digits; ++place)
        number = 10 * number + results.getCurrentFrame(concat(name, place)) - 1;
    return number;
}

/// Scared, released, jumped, seconds, haunts used, haunts in all, and the rank.
using Figures = std::array<int, 7>;

// The time is put together from minutes and seconds: 012 and 05 give 60 * 12 + 5 = 725. The rank
// is no digit, so its frame is taken as it is, without the subtraction of one.
Figures figuresOn(const MoktoPlayer& results) {
    return {shown(results, "scared", 2),    shown(results, "killed", 2),
            shown(results, "jumped", 2),    60 * shown(results, "mins", 3) + shown(results, "secs", 2),
            shown(results, "spook", 3),     shown(results, "outof", 3),
            results.getCurrentFrame("rank")};
}

class Routes : public testing::TestWithParam<Hands> {
protected:
    // Every test gets a fresh one, as the fixture is built anew each time. Sittings within one
    // test share it, so a later one finds what an earlier one stored.
    const Installation installation{Installation::Cheats::On};
};

TEST_P(Routes, TheTitleOpensThreePagesAndCanEndTheGame) {
    Sitting player(GetParam(), installation);
    const TitleScreen& title = *player.game.screen<TitleScreen>();
    EXPECT_FALSE(title.hasSave());
    // Without a saved game there is nothing to overwrite, so Back asks nothing. With one it opens
    // the dialogue for a new game.
    player.tap({Back});
    EXPECT_EQ(title.dialogue(), Dialogue::None);

    EXPECT_EQ(player.pageAfter({Achievements}), ACHIEVEMENTS);
    EXPECT_EQ(player.pageAfter({Back}), CLOSED);

    // Only the desktop has the window mode above the volumes.
    EXPECT_EQ(player.pageAfter({Options}), OPTIONS);
    // Next on the first row switches full screen off, and Down then moves on to the music. The
    // console's page begins with the music, so from here on both builds take the same presses.
    if (GetParam().build == Build::Desktop) {
        player.tap({Next, Down});
        EXPECT_FALSE(player.game.host.fullScreen());
    }
    // Each press moves a volume by 0.2, starting from 1. Music goes to 0.8, effects go through 0.8
    // to 0.6, and Right on the full speech volume wraps round to 0.
    player.tap({Left, Down, Left, Left, Down, Right});
    // The store is read while the page is still open, so a change has to be saved as it is made
    // and not only when the page closes.
    const QelGameSave save = storedGame(installation.storage()).value();
    EXPECT_EQ((std::array{save.musicVolume, save.sfxVolume, save.speechVolume}), (std::array{0.8, 0.6, 0.0}));
    EXPECT_EQ(player.pageAfter({Quit}), CLOSED);

    EXPECT_EQ(player.pageAfter({Quit}), QUIT_GAME);
    // The answer selected at first is the one that stays in the game. It takes Up to reach the
    // other, as the second attempt below does.
    EXPECT_EQ(player.pageAfter({Next}), CLOSED);
    // The press that closed the page must not reach the title as well, where Next would start the
    // film.
    EXPECT_FALSE(title.irisingOut());
    EXPECT_FALSE(player.game.host.exitRequested());
    player.tap({Quit, Up, Next});
    EXPECT_TRUE(player.game.host.exitRequested());
}

TEST_P(Routes, TheFilmRunsToItsEndAndTheLessonGoesBackAndWaitsWhereItShould) {
    Sitting player(GetParam(), installation);
    RealGame& game = player.game;
    player.tap({Next});
    const CreditsScreen& film = game.await<CreditsScreen>();
    // The film is seen for 3 seconds, covered for 20 and then seen for 14.5, so about 17.5 seconds
    // of it have passed. Had it run on behind the page it would be at 37.5, long after its end,
    // which is due within the next second.
    game.runSeconds(3);
    EXPECT_EQ(player.pageAfter({Quit}), QUIT_GAME);
    game.runSeconds(20);
    EXPECT_EQ(player.pageAfter({Back}), CLOSED);
    game.runSeconds(14.5);
    ASSERT_FALSE(film.irisingOut()) << "the film stands still behind the overlay";
    game.runUntil([&] { return film.irisingOut(); }, "the film's end", 1);

    player.tour.awaitLesson();
    const TutorialScreen& lesson = *game.screen<TutorialScreen>();
    const MoktoPlayer& panels = RealGame::player("screens/tutorial/tutorial.amf");
    // A glyph can be absent from the current frame, which gives null, or be present but scaled to
    // nothing. With a and b both zero its width has collapsed, so that counts as not offered.
    const auto offers = [&](const char* glyph) {
        const Matrix* shown = panels.getStateMatrix(glyph);
        return shown && (shown->a != 0 || shown->b != 0);
    };
    // Steps count from 1 and match the frames of the panel's animation, while the table of rules
    // counts from 0. The spoken line must belong to the step and still be playing: step 5 needs
    // line5.mp3.
    const auto expectStep = [&](int step) {
        EXPECT_EQ(lesson.tutorialStep(), step);
        EXPECT_EQ(panels.getCurrentFrame(), step);
        // A panel offers only what can be done at its step.
        const TutorialStep& rules = TUTORIAL_STEPS.at(step - 1);
        if (offers("possessKey") || offers("ringKey")) {
            EXPECT_TRUE(rules.objectsEnabled) << "step " << step;
        }
        if (offers("leaveKey")) {
            EXPECT_TRUE(rules.objectsEnabled && rules.mayLeaveObject) << "step " << step;
        }
        const auto* line = game.host.recordedAudio().last(concat("voices/tutorial/line", step, ".mp3"));
        EXPECT_TRUE(line && line->playback->isPlaying()) << "line " << step;
    };
    // One press is made for each number in the list. A number that repeats the step before it
    // means that the press must change nothing.
    const auto expectSteps = [&](Control control, std::initializer_list<int> steps) {
        for (const int step : steps) {
            player.tap({control});
            expectStep(step);
        }
    };
    // There is nothing before the first step, so Back stays there.
    expectSteps(Back, {1});
    EXPECT_EQ(player.pageAfter({Quit}), QUIT_GAME);
    EXPECT_EQ(player.pageAfter({Next}), CLOSED);
    // Step 5 cannot be passed with Next: it waits until an object is possessed.
    expectSteps(Next, {2, 3, 4, 5, 5});
    expectSteps(Back, {4, 3, 2, 1});
    expectSteps(Next, {2, 3, 4, 5});

    ASSERT_TRUE(player.pilot.possess(*RealGame::building().hauntables->hauntableList.at(0)));
    expectStep(6);
    // Step 8 waits in the same way, this time for the first power to be used.
    expectSteps(Next, {7, 8, 8});
    expectSteps(Power1, {9});
    // At step 9 Back neither returns to the step before nor takes the ghost out of its object.
    expectSteps(Back, {9});
    EXPECT_TRUE(RealGame::ghost().haunting);
    expectSteps(Next, {10});
    // Nobody lets go of the object here. The lesson itself ends the haunting at step 10, and the
    // steps after it are tried only once that has happened.
    game.runUntil([] { return !RealGame::ghost().haunting; }, "the ghost to be put out");
    expectSteps(Next, {11, 12, 13, 14});
    // The way back ends at step 10, since the steps before it need a ghost that is inside an
    // object.
    expectSteps(Back, {13, 12, 11, 10, 10});
    expectSteps(Next, {11, 12, 13, 14});
    // A record exists by now, but it does not count as a started game until the lesson is over.
    EXPECT_FALSE(storedGame(installation.storage())->hasStarted);

    player.tap({Next});
    EXPECT_EQ(lesson.tutorialStep(), 15);
    game.runUntil([&] { return game.isPlaying(); }, "the town");
    EXPECT_EQ(RealGame::building().buildingID, Building::BUILDING_CLOCK);
    EXPECT_TRUE(storedGame(installation.storage())->hasStarted);
}

TEST_P(Routes, AGameQuitInsideAnObjectIsContinuedInThisRunAndTheNextOrBegunAgain) {
    // This sitting ends before the next one begins, while the installation outlives both. The game
    // is quit inside an object twice: once to the title, and once by leaving the program.
    inAnEarlierRun([&] {
        Sitting player(GetParam(), installation);
        player.playIntoTheTown();
        player.possessIn(Building::BUILDING_HOSPITAL);
        player.tour.quitToTitle();
        player.tour.continueGame();
        EXPECT_FALSE(RealGame::ghost().haunting);
        player.possessIn(Building::BUILDING_THEATRE);

        EXPECT_EQ(player.pageAfter({Quit}), PAUSE);
        EXPECT_EQ(player.pageAfter({Next}), CLOSED);
        EXPECT_TRUE(RealGame::ghost().haunting) << "the press was the overlay's";
        // The pause has five entries: resume, options, achievements, quit to title and quit game.
        // Each return to it selects the first again, so two presses of Down reach the
        // achievements. Up from the first wraps round to the last, so two presses of Up reach the
        // way to the title.
        EXPECT_EQ(player.pageAfter({Quit, Down, Next}), OPTIONS);
        EXPECT_EQ(player.pageAfter({Back, Down, Down, Next}), ACHIEVEMENTS);
        EXPECT_EQ(player.pageAfter({Back, Up, Up, Next}), QUIT_TITLE);
        EXPECT_EQ(player.pageAfter({Next}), PAUSE);
        EXPECT_EQ(player.pageAfter({Up, Next}), QUIT_GAME);
        player.tap({Up, Next});
        EXPECT_TRUE(player.game.host.exitRequested());
    });

    Sitting player(GetParam(), installation);
    const auto dialogueAfter = [&](Control control) {
        player.tap({control});
        return player.game.screen<TitleScreen>()->dialogue();
    };
    EXPECT_EQ(dialogueAfter(Next), Dialogue::Continue);
    EXPECT_EQ(dialogueAfter(Back), Dialogue::None);
    // Back has two uses on the title: it closes an open dialogue, and with none open it asks about
    // a new game.
    EXPECT_EQ(dialogueAfter(Back), Dialogue::NewGame);
    EXPECT_EQ(dialogueAfter(Back), Dialogue::None);
    player.tour.continueGame();
    // The hospital's object was possessed before the return to the title and the theatre's after
    // it, so both counts show that continuing added to the same game.
    EXPECT_EQ(QelGameStats::hospital.hauntablesPossessed, 1);
    EXPECT_EQ(QelGameStats::theatre.hauntablesPossessed, 1);

    player.tour.quitToTitle();
    player.tour.beginGame();
    // The stored record is read here, not the one in memory: beginning again has already replaced
    // the old game.
    EXPECT_EQ(storedGame(installation.storage())->hospital->hauntablesPossessed, 0);
}

TEST_P(Routes, TheEndingAndTheTotalsShowTheGameThatWasPlayedAndASecondCanFollow) {
    Sitting player(GetParam(), installation);
    RealGame& game = player.game;
    // The cheat key begins a game in which every power is open from the start.
    game.host.tapKey(key::ENTER);
    game.host.tapKey(key::ENTER);
    player.tour.skipFilm();
    player.tour.takeLesson();
    const int favourite = player.possessIn(Building::BUILDING_HOSPITAL);
    player.pilot.usePower(0);
    game.runSeconds(3);
    player.tour.cheatToEnding();

    Figures sums{};
    // Time is summed in milliseconds because each page drops its fraction of a second. Four
    // buildings at 1600 ms show 1 second each, which makes 4, but the totals show 6.
    std::uint32_t milliseconds = 0;
    const MoktoPlayer& ending = RealGame::player("screens/ending/ending.amf");
    int page = 0;
    for (const BuildingStats* stats :
         {&QelGameStats::museum, &QelGameStats::hospital, &QelGameStats::theatre, &QelGameStats::ship}) {
        ++page;
        // The pages come in the order of this list, so the counter is also the frame that the
        // building's picture must be on.
        game.runUntil([&] { return ending.getCurrentFrame("building") == page; }, "the next building", 7);
        const Figures figures{stats->scared,     stats->killed,      stats->jumped, int(stats->time / 1000),
                              stats->hauntsUsed, stats->hauntsTotal, stats->rank};
        EXPECT_EQ(figuresOn(ending), figures) << "page " << page;
        // This adds up all seven figures, though sums of cut seconds and of ranks mean nothing.
        // Both are replaced after the loop.
        std::ranges::transform(sums, figures, sums.begin(), std::plus());
        milliseconds += stats->time;
    }
    // One power was used in the whole town, so this also shows that nothing from the lesson was
    // counted.
    EXPECT_EQ(sums[4], 1);
    sums[3] = static_cast<int>(milliseconds / 1000);
    sums[6] = QelGameStats::gameRank;

    game.await<FinalScreen>();
    const MoktoPlayer& totals = RealGame::player("screens/final/final.amf");
    EXPECT_EQ(figuresOn(totals), sums);
    EXPECT_EQ(totals.getCurrentFrame("ghostFace"), Ghost::GHOST_BOY);
    // The picture's frame is the object's id, and the object possessed in the hospital is the one
    // that has to be shown.
    EXPECT_EQ(totals.getCurrentFrame("haunt"), favourite);
    EXPECT_FALSE(totals.getState("noHaunt")->visible);
    player.tap({Up, Up});
    EXPECT_EQ(player.pageAfter({Quit}), QUIT_GAME);
    EXPECT_EQ(player.pageAfter({Back}), CLOSED);

    player.tour.leaveTotals();
    // A finished game cannot be continued, so the title offers none.
    EXPECT_FALSE(game.screen<TitleScreen>()->hasSave());
    player.playIntoTheTown();
    // The statistics are static and live on between games of one run. These checks show that
    // neither the cheat's extra ghosts nor the power used in the hospital reach the second game.
    EXPECT_EQ(QelGameStats::ghostsFound, 1);
    EXPECT_EQ(QelGameStats::hospital.hauntsUsed, 0);
    EXPECT_EQ(RealGame::building().ghostList.size(), 1u);
}

constexpr Hands DESKTOP_KEYS{"DesktopKeys", Build::Desktop, Device::Keys};

// The names come out like With/Routes.TheTitleOpensThreePagesAndCanEndTheGame/DesktopPad.
INSTANTIATE_TEST_SUITE_P(With, Routes,
                         testing::Values(DESKTOP_KEYS, Hands{"DesktopPad", Build::Desktop, Device::Pad},
                                         Hands{"Console", Build::Console, Device::Pad}),
                         [](const auto& each) { return each.param.name; });

TEST(MouseRoutes, EveryButtonOfTheTitleThePauseAndTheTotalsLeadsOn) {
    const Installation installation(Installation::Cheats::On);
    Sitting player(DESKTOP_KEYS, installation);
    RealGame& game = player.game;
    const auto pageAfter = [&](double x, double y) {
        player.click(x, y);
        return game.overlayPage();
    };
    const auto dialogueAfter = [&](double x, double y) {
        player.click(x, y);
        return game.screen<TitleScreen>()->dialogue();
    };

    EXPECT_EQ(pageAfter(515, 235), ACHIEVEMENTS);
    // This spot holds the button that goes back, on the options and the question about quitting
    // the game too.
    EXPECT_EQ(pageAfter(-238, 247), CLOSED);
    EXPECT_EQ(pageAfter(530, 120), OPTIONS);
    player.click(40, -36);
    EXPECT_EQ(Audio::music->volume(), 0.4);
    EXPECT_EQ(pageAfter(-238, 247), CLOSED);
    // With no saved game this button starts the film at once. Later, with one stored, the same
    // button opens the dialogue about continuing.
    player.click(505, -205);
    player.tour.skipFilm();
    player.tour.takeLesson();

    EXPECT_EQ(player.pageAfter({Quit}), PAUSE);
    EXPECT_EQ(pageAfter(0, -130), CLOSED);
    // After a click the next press need not open the pause, so Quit is tapped until it does.
    player.tour.tapUntil(
        Quit, [&] { return game.overlayPage() == PAUSE; }, "the pause");
    for (const auto& [y, page] : {std::pair{-63, OPTIONS}, {10, ACHIEVEMENTS}, {150, QUIT_GAME}}) {
        EXPECT_EQ(pageAfter(0, y), page);
        EXPECT_EQ(pageAfter(-238, 247), PAUSE);
    }
    // This question has its own two answers in place of the button that goes back: the lower one
    // returns to the pause, the upper one leaves for the title. It is opened twice to try both.
    EXPECT_EQ(pageAfter(0, 83), QUIT_TITLE);
    EXPECT_EQ(pageAfter(0, 23), PAUSE);
    EXPECT_EQ(pageAfter(0, 83), QUIT_TITLE);
    player.click(0, -57);

    game.await<TitleScreen>();
    EXPECT_EQ(dialogueAfter(515, -30), Dialogue::NewGame);
    EXPECT_EQ(pageAfter(530, 120), CLOSED) << "the menu is behind the dialogue";
    // Both dialogues of the title have their refusal on the left, at x = -238, and the consent
    // used below on the right, at x = 209.
    EXPECT_EQ(dialogueAfter(-238, 63), Dialogue::None);
    EXPECT_EQ(dialogueAfter(505, -205), Dialogue::Continue);
    EXPECT_EQ(dialogueAfter(-238, 63), Dialogue::None);
    player.click(505, -205);
    player.click(209, 63);

    player.tour.cheatToEnding();
    game.await<FinalScreen>();
    player.click(520, 160);
    game.await<TitleScreen>();
}

} // namespace
} // namespace qel::test
