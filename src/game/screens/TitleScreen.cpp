/*
 * Runs the title menu. One animation holds the buttons and both dialogues, and showDialogue()
 * settles what is visible and clickable from two values: the open dialogue and whether a saved
 * game was begun. Clicks and controller presses lead to the same actions, and the two that start
 * play close the iris on the next screen. Entering makes the player first, then the click areas
 * and glyphs that refer to it; leaving drops those in exitStart() and the player in exitFinish().
 */
#include "game/screens/TitleScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/HitArea.h"
#include "game/QelController.h"
#include "game/QelMusic.h"
#include "game/data/QelGameStats.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TutorialScreen.h"
#include "mokto/control/MoktoClick.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"

namespace qel {

namespace {

constexpr Point IRIS_CENTRE{-140, -22};
// Turns the click rectangles of the menu buttons; those of the dialogues stay upright.
constexpr double MENU_TILT_DEGREES = 11;

} // namespace

TitleScreen::TitleScreen() {
    shouldLoad = true;
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::load() {
    queueAtlasAndTextures(atlases::TITLE);
    IrisScreen::load();
}

void TitleScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    // Has to come before _hasSave is read below, which decides the buttons on offer.
    QelGameStats::load();

    _screenPlayer = makePlayer("screens/title/title.amf", atlases::TITLE);
    graphic->addChild(_screenPlayer->graphic);
    addAreas();
    _hasSave = QelGameStats::hasStartedGame;
    // Needs the player, the click areas and _hasSave. It sets up every button before the first
    // render, so both dialogues are closed from the first picture on.
    hideDialogue();
    _screenPlayer->render();

    createIris(atlases::TITLE.name);
    irisIn(IRIS_CENTRE.x, IRIS_CENTRE.y);
    // TutorialScreen sets this when its lesson has loaded; clearing it makes each visit to the
    // title start afresh.
    TutorialScreen::playedTutorial = false;

    addGlyphs();
    Audio::music->playLongAudioID(QelMusic::MENU);
    FrameTime::update();
    ControlSwitchManager::mouseEnabled = true;
}

void TitleScreen::addAreas() {
    _screenClick = std::make_unique<MoktoClick>(*_screenPlayer);
    const auto add = [this](const char* path, Rect area, double degrees, std::function<void()> action) {
        addHitArea(*_screenClick, path, {area, degrees}, std::move(action));
    };
    add("continueBtn", {328, -223, 127, 118}, MENU_TILT_DEGREES,
        [this] { showDialogue(Dialogue::Continue); });
    // Shares its rectangle with continueBtn. Only one of the two is ever enabled, depending on
    // _hasSave.
    add("playBtn", {328, -223, 127, 118}, MENU_TILT_DEGREES, [this] { startNewGame(); });
    add("newGameBtn", {336, -94, 127, 118}, MENU_TILT_DEGREES, [this] { showDialogue(Dialogue::NewGame); });
    add("optionsBtn", {355, 44, 107, 75}, MENU_TILT_DEGREES, [this] { showOptions(); });
    add("achieveBtn", {330, 125, 140, 75}, MENU_TILT_DEGREES, [this] { showAchievements(); });
    add("continueDialogue.backBtn", {-231, 27, 105, 41}, 0, [this] { hideDialogue(); });
    add("continueDialogue.okBtn", {104, 27, 105, 41}, 0, [this] { continueSavedGame(); });
    add("newDialogue.backBtn", {-231, 27, 103, 41}, 0, [this] { hideDialogue(); });
    add("newDialogue.okBtn", {104, 27, 105, 41}, 0, [this] { startNewGame(); });
}

void TitleScreen::addGlyphs() {
    const QelController& controller = QelController::controller;
    for (const std::string dialogue : {"continueDialogue", "newDialogue"}) {
        _glyphs.add(*_screenPlayer, dialogue + ".infoBack", controller.back);
        _glyphs.add(*_screenPlayer, dialogue + ".backBtn.key", controller.back);
        _glyphs.add(*_screenPlayer, dialogue + ".okBtn.key", controller.next);
    }
    // These keys must agree with onNext() and onBack(): with no dialogue open, next continues or
    // plays, and back offers a new game.
    _glyphs.add(*_screenPlayer, "continueBtn.key", controller.next);
    _glyphs.add(*_screenPlayer, "newGameBtn.key", controller.back);
    _glyphs.add(*_screenPlayer, "playBtn.key", controller.next);
    _glyphs.add(*_screenPlayer, "optionsBtn.key", controller.options);
    _glyphs.add(*_screenPlayer, "achieveBtn.key", controller.achievs);
}

// The areas are gone after this, while update() uses them whenever takesInput() holds, so it must
// no longer hold by then. The player stays, as the screen is still drawn while it leaves.
void TitleScreen::exitStart(AbstractScreen* newScreen) {
    IrisScreen::exitStart(newScreen);
    ControlSwitchManager::mouseEnabled = false;
    _glyphs.clear();
    _screenClick.reset();
}

void TitleScreen::exitFinish(AbstractScreen* newScreen) {
    IrisScreen::exitFinish(newScreen);
    _screenPlayer.reset();
    // Comes after the player, which draws with this atlas, has been released.
    TextureManager::destroyAtlas(atlases::TITLE.name);
}

void TitleScreen::update() {
    beginFrame();
    if (!isRunning)
        return;

    MoktoPlayerController::timeStep();
    if (takesInput())
        _screenClick->update();
    _screenPlayer->enabled = !isPaused();
    _screenPlayer->render();
    // Asked again rather than remembered, so that a change since the first check counts in the
    // same frame.
    if (takesInput())
        readController();
    endFrame();
}

// Acts on at most one press a frame. The chain stops at the first one taken, and a press further
// down stays unconsumed.
void TitleScreen::readController() {
    QelController& controller = QelController::controller;
    if (takePress(controller.start)) {
        QelGameStats::isCheating = true;
        startNewGame();
    } else if (takePress(controller.next)) {
        onNext();
    } else if (takePress(controller.back)) {
        onBack();
    } else if (takePress(controller.options)) {
        showOptions();
    } else if (takePress(controller.achievs)) {
        showAchievements();
    } else if (takePress(controller.quit)) {
        showQuit();
    }
}

// The last branch serves two cases: the menu without a save, and the open NewGame dialogue, where
// next confirms.
void TitleScreen::onNext() {
    if (_dialogue == Dialogue::Continue)
        continueSavedGame();
    else if (_dialogue == Dialogue::None && _hasSave)
        showDialogue(Dialogue::Continue);
    else
        startNewGame();
}

// In the menu without a save, back does nothing.
void TitleScreen::onBack() {
    if (_dialogue != Dialogue::None)
        hideDialogue();
    else if (_hasSave)
        showDialogue(Dialogue::NewGame);
}

void TitleScreen::showDialogue(Dialogue dialogue) {
    _dialogue = dialogue;
    const bool inMenu = dialogue == Dialogue::None;

    const auto setDialogue = [this](const std::string& path, bool open) {
        _screenPlayer->setVisible(open, path);
        _screenClick->setEnabled(path + ".backBtn", open);
        _screenClick->setEnabled(path + ".okBtn", open);
    };
    setDialogue("continueDialogue", dialogue == Dialogue::Continue);
    setDialogue("newDialogue", dialogue == Dialogue::NewGame);
    _screenPlayer->setVisible(!inMenu, "blackout");

    // A button on offer stays visible behind an open dialogue but can't be clicked. With a save
    // and the NewGame dialogue open, for example, newGameBtn is shown and disabled.
    const auto setButton = [&](const std::string& path, bool offered) {
        _screenPlayer->setVisible(offered, path);
        _screenClick->setEnabled(path, offered && inMenu);
    };
    setButton("continueBtn", _hasSave);
    setButton("newGameBtn", _hasSave);
    setButton("playBtn", !_hasSave);
    setButton("optionsBtn", true);
    setButton("achieveBtn", true);
}

// The old progress is overwritten here, before the credits appear. _hasSave keeps its value from
// entry, so the menu doesn't swap its buttons while the iris closes.
void TitleScreen::startNewGame() {
    QelGameStats::reset();
    QelGameStats::save();
    hideDialogue();
    irisOut(std::make_unique<CreditsScreen>(), IRIS_CENTRE.x, IRIS_CENTRE.y);
}

void TitleScreen::continueSavedGame() {
    // Loads once more, so that play begins from what was saved and not from what memory holds by
    // now.
    QelGameStats::load();
    hideDialogue();
    irisOut(std::make_unique<GameScreen>(), IRIS_CENTRE.x, IRIS_CENTRE.y);
}

} // namespace qel
