/*
 * Leads a running game from screen to screen by tapping controls and watching what the screens
 * report. A typical step awaits its screen, taps until that screen's iris begins to close, and
 * then awaits the next screen. Taps stop once the iris is closing, so none is left over for the
 * screen that follows.
 */
#include "support/Tour.h"

#include "game/screens/CreditsScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/pause/PauseOverlay.h"

namespace qel::test {
namespace {

// A missing HUD, a moving iris and one still shut at radius 0 all count as not open.
bool isOpen(const HUD* hud) {
    return hud && !hud->irisingIn && !hud->irisingOut && hud->iris->radius() > 0;
}

} // namespace

void Tour::tapUntil(Control control, const std::function<bool()>& done, std::string_view awaited) {
    _game.runUntil(
        [&] {
            if (!done())
                _pilot.tap(control);
            // Tested again after the tap, so a tap that works at once is not followed by a second
            // one.
            return done();
        },
        awaited, 10);
}

void Tour::beginGame() {
    const TitleScreen& title = _game.await<TitleScreen>();
    // With a save, the new game lies behind a question that Back brings up, and Next then answers
    // it.
    if (title.hasSave())
        tapUntil(
            Control::Back, [&] { return title.dialogue() == TitleScreen::Dialogue::NewGame; },
            "the question");
    tapUntil(
        Control::Next, [&] { return title.irisingOut(); }, "the title to close");
    _game.await<CreditsScreen>();
}

void Tour::skipFilm() {
    const CreditsScreen& film = _game.await<CreditsScreen>();
    tapUntil(
        Control::Next, [&] { return film.irisingOut(); }, "the film to close");
    awaitLesson();
}

void Tour::awaitLesson() {
    const TutorialScreen& lesson = _game.await<TutorialScreen>();
    _game.runUntil([&] { return isOpen(lesson.hud()); }, "the lesson");
}

void Tour::takeLesson() {
    awaitLesson();
    const TutorialScreen& lesson = *_game.screen<TutorialScreen>();
    _game.runUntil(
        [&] {
            // Steps count from 1 and the table from 0, so step 1 reads entry 0. The step is read
            // afresh each time, as the last act may have moved it on.
            const TutorialStep::When awaited = TUTORIAL_STEPS.at(lesson.tutorialStep() - 1).next;
            if (awaited == TutorialStep::When::InsideObject)
                _pilot.possess(*RealGame::building().hauntables->hauntableList.at(0));
            else
                _pilot.tap(awaited == TutorialStep::When::PowerUsed ? Control::Power1 : Control::Next);
            return lesson.tutorialStep() == TUTORIAL_LAST_STEP;
        },
        "the lesson to end");
    awaitTown();
}

void Tour::continueGame() {
    const TitleScreen& title = _game.await<TitleScreen>();
    // An open dialogue would take the Next meant for the menu, so it is closed first.
    tapUntil(
        Control::Back, [&] { return title.dialogue() == TitleScreen::Dialogue::None; }, "the menu");
    tapUntil(
        Control::Next, [&] { return title.irisingOut(); }, "the title to close");
    awaitTown();
}

void Tour::awaitTown() {
    // The order matters: the screen's pointer is followed only once the game is known to be
    // playing.
    _game.runUntil([this] { return _game.isPlaying() && isOpen(_game.screen<GameScreen>()->hud()); },
                   "the town");
}

void Tour::quitToTitle() {
    awaitTown();
    tapUntil(
        Control::Quit, [this] { return _game.overlayPage() == PauseOverlay::PAGE_PAUSE; }, "the pause");
    // Each control is tapped once with no check between, so this list must change with the order
    // of the pause menu's entries.
    for (const Control control : {Control::Up, Control::Up, Control::Next, Control::Up, Control::Next})
        _pilot.tap(control);
    _game.await<TitleScreen>();
}

void Tour::cheatToEnding() {
    const GameScreen& town = _game.await<GameScreen>();
    _game.runUntil(
        [&] {
            _game.host.tapKey(key::ENTER);
            return town.isLeaving();
        },
        "the town to close");
    _game.await<EndingScreen>();
}

void Tour::leaveTotals() {
    const FinalScreen& totals = _game.await<FinalScreen>();
    tapUntil(
        Control::Next, [&] { return totals.irisingOut(); }, "the totals to close");
    _game.await<TitleScreen>();
}

} // namespace qel::test
