/*
 * Runs the lesson step by step. setTutorial() applies one row of TUTORIAL_STEPS to the panel, the
 * ghost, the building's objects and the head-up display; each frame, updateLesson() reads the
 * presses and checks whether the step may move on. Entering only starts loading the building. The
 * rest is made in onLoadBuilding(), and until then update() leaves the lesson alone. The last step
 * has no row: it closes the iris, waits briefly and replaces this screen with the play screen.
 */
#include "game/screens/TutorialScreen.h"

#include "framework/audio/Audio.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/QelMusic.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ScreenParts.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

namespace {

using When = TutorialStep::When;

/// Bounds with no size pin the camera, here with the origin in the middle of the view.
constexpr Rect PINNED_CAMERA{-640, -360, 0, 0};
constexpr double ROAM_RADIUS = 400;
constexpr Point GHOST_START{110, -40};
// Negative, so the first push takes the ghost from x = 110 towards the middle.
constexpr double FIRST_NUDGE = -3;
constexpr int TAIL_SUCK_STEPS = 40;
constexpr int PEOPLE_SHOWN = 20;
// From the ghost's x to its marker on the display: 400 becomes 120.
constexpr double MARKER_SCALE = 0.3;
constexpr double COVERED_MS = 500;
constexpr double CLOSED_MS = 100;
// Frames of nextBtn within the panel's animation.
constexpr int BUTTON_ENABLED = 1;
constexpr int BUTTON_DISABLED = 2;

// Needs a current ghost, as the pointer is dereferenced unchecked.
Ghost& playerGhost() {
    return *GhostManager::instance().currentGhost;
}

/// Null for the last step, which leads nowhere.
const TutorialStep* rowOf(int step) {
    // Steps count from 1 and rows from 0, so step 1 reads row 0. Step 0, the value before the
    // building has loaded, must not be passed.
    return step < TUTORIAL_LAST_STEP ? &TUTORIAL_STEPS.at(step - 1) : nullptr;
}

} // namespace

TutorialScreen::TutorialScreen() {
    shouldLoad = true;
}

TutorialScreen::~TutorialScreen() {
    // The screen's picture would otherwise keep the building alive for longer than its counters.
    graphic->removeChildren();
}

void TutorialScreen::load() {
    for (const AtlasEntry& atlas : atlases::tutorial())
        queueAtlas(atlas);
    addAtlasToLoad(atlases::TUTORIAL.name);
    addAtlasToLoad(atlases::HUD.name);
    PausableScreen::load();
}

void TutorialScreen::enterStart(AbstractScreen* oldScreen) {
    PausableScreen::enterStart(oldScreen);
    // Puts the roster in order before addGhost() takes the current ghost from it.
    GhostManager::instance().reset();

    // The three flags stand for single layer, ground and sky: one layer, and none of the backdrops
    // that Town makes.
    _tutorialBuilding =
        std::make_shared<Building>(Building::BUILDING_TUTORIAL, "tutorial", _stats, true, false, false);
    _tutorialBuilding->camBounds = PINNED_CAMERA;
    _tutorialBuilding->lockVertical = false;
    _tutorialBuilding->init();
    _tutorialBuilding->loadBuilding([this] { onLoadBuilding(); });
}

// Makes everything within one call, so updateLesson() finds the ghost, the panel and the display
// complete when it first runs.
void TutorialScreen::onLoadBuilding() {
    _isTutorialLoaded = true;
    // Static, so it outlasts this screen's objects unless exitFinish() clears it.
    Ghost::radialLock = true;
    Ghost::radialLockRadius = ROAM_RADIUS;
    graphic->addChild(_tutorialBuilding);
    addGhost();
    addPanels();
    addHud();

    // Touches the ghost, the panel, the building's objects and the display, so it has to follow
    // the three calls above.
    setTutorial(1);
    _tutorialPlayer->render();
    playedTutorial = true;
    addGlyphs();
    blendMusicInto(QelMusic::CLOCK);
    FrameTime::update();
}

void TutorialScreen::addGhost() {
    Ghost& ghost = playerGhost();
    ghost.position = {GHOST_START.x, GHOST_START.y};
    ghost.velocity = {0, 0};
    // Stays off until setTutorial() reaches the steering step.
    ghost.controlsEnabled = false;

    // The lesson registers no atlas of people and ghosts, so the ghost draws from the building's
    // own.
    GhostManager::instance().setAtlasName(_tutorialBuilding->atlasNameFore);
    _tutorialBuilding->addGhost(ghost);
    // In a second game the tail still counts as drawn in, somewhere else, by the last possession.
    ghost.resetSuck();
    // All forty steps run at once, so the tail isn't seen being drawn in.
    for (int step = 0; step < TAIL_SUCK_STEPS; ++step)
        ghost.suckTail(1);
}

void TutorialScreen::addPanels() {
    _tutorialPlayer = makePlayer("screens/tutorial/tutorial.amf", atlases::TUTORIAL);
    _tutorialPlayer->onlyRenderWhenDirty = false;
    _tutorialPlayer->resetTimelineOnSwitch = false;
    _tutorialPlayer->checkForChangeOnGoto = false;
    _tutorialPlayer->gotoAndStop(BUTTON_ENABLED, "nextBtn");
    graphic->addChild(_tutorialPlayer->graphic);
    _onResize = ResizableStage::resize.add([this] { alignPointers(); });
}

/// The head-up display's strips keep to the window's top and bottom edges, and so do the pointers at them.
void TutorialScreen::alignPointers() {
    const Rect& viewport = ResizableStage::viewport;
    const Rect& designed = ResizableStage::designedArea;
    const auto shift = [this](const char* path, double y) {
        // Not every frame of the panel need have the pointer, hence the check. setTutorial() comes
        // back here after each jump, for the frame it has just reached.
        if (_tutorialPlayer->contains(path))
            _tutorialPlayer->setTransform(std::make_shared<Matrix>(Matrix::translation(0, y)), path);
    };
    // With the window's top at -400 and the designed top at -360, the pointer moves by -40, which
    // is 40 upwards.
    shift("toTop", viewport.top() - designed.top());
    shift("toBottom", viewport.bottom() - designed.bottom());
}

void TutorialScreen::addHud() {
    _hud = std::make_unique<HUD>();
    graphic->addChild(_hud->graphic);
    _hud->setTopVisible(false);
    _hud->setBottomVisible(false);
    _hud->setPeopleMuseum(PEOPLE_SHOWN);
    _hud->setPeopleHospital(PEOPLE_SHOWN);
    _hud->setPeopleTheatre(PEOPLE_SHOWN);
    _hud->setPeopleShip(PEOPLE_SHOWN);
    // The lesson's building is none of the five in the town, so the display is given the clock
    // tower.
    _hud->setBuilding(Building::BUILDING_CLOCK);
    _hud->setGhost(Ghost::GHOST_BOY);
    _hud->setGhostsFound(1);

    const auto& objects = _tutorialBuilding->hauntables->hauntableList;
    _hud->setHaunting(true);
    // Null when the building has no objects, as `front()` must not be called on an empty list.
    _hud->setHauntable(objects.empty() ? nullptr : objects.front().get());
    _hud->setAtmosphere(0);

    // A radius of 0 keeps the view covered until the timer opens the iris half a second later.
    _hud->iris->setRadius(0);
    _timer.start(COVERED_MS, [this] { _hud->irisIn(); });
    _hud->update();
}

// Comes after addHud(), whose player it uses.
void TutorialScreen::addGlyphs() {
    const QelController& controller = QelController::controller;
    _glyphs.add(*_tutorialPlayer, "infoBack", controller.back);
    _glyphs.add(*_tutorialPlayer, "backBtn.key", controller.back);
    _glyphs.add(*_tutorialPlayer, "nextBtn.key", controller.next);
    _glyphs.add(*_tutorialPlayer, "movement", controller.possess);
    _glyphs.add(*_tutorialPlayer, "possessKey", controller.possess);
    _glyphs.add(*_tutorialPlayer, "ringKey", controller.action1);
    _glyphs.add(*_tutorialPlayer, "leaveKey", controller.possess);
    _glyphs.addHud(_hud->player());
}

void TutorialScreen::exitStart(AbstractScreen* newScreen) {
    _glyphs.clear();
    // The ghosts leave their objects while the building still exists; exitFinish() destroys it.
    GhostManager::instance().leaveHauntables();
    PausableScreen::exitStart(newScreen);
}

void TutorialScreen::exitFinish(AbstractScreen* newScreen) {
    PausableScreen::exitFinish(newScreen);
    Ghost::radialLock = false;
    graphic->removeChildren();
    _tutorialBuilding->destroy();
    _tutorialBuilding.reset();
    // The resize handler moves parts of the panel, so it is disconnected before the player goes.
    _onResize.disconnect();
    _tutorialPlayer.reset();
    _hud.reset();

    // The display's atlas stays: by now the play screen has registered its own under that name.
    TextureManager::destroyAtlas(atlases::TUTORIAL.name);
}

void TutorialScreen::setTutorial(int step) {
    // A step out of range is pulled back in: 0 becomes 1. The panel has its frames in the order of
    // the steps, so the number also serves as the frame.
    _tutorialStep = std::clamp(step, 1, TUTORIAL_LAST_STEP);
    _tutorialPlayer->gotoAndStop(_tutorialStep);
    alignPointers();
    const TutorialStep* row = rowOf(_tutorialStep);
    if (!row) {
        finishLesson();
        return;
    }

    // The voice files are numbered like the steps. The last step returns above and plays none.
    playLine(_tutorialStep);
    Ghost& ghost = playerGhost();
    ghost.leavingEnabled = row->mayLeaveObject;
    _tutorialPlayer->gotoAndStop(row->backButtonFrame, "backBtn");
    _tutorialBuilding->hauntables->enabled = row->objectsEnabled;
    _stats.setAtmosphere(row->atmosphere);
    _hud->setTopVisible(row->topVisible);
    _hud->setBottomVisible(row->bottomVisible);

    // Pushes the ghost on the first arrival only. Whoever goes back and comes here again has the
    // controls already and isn't pushed.
    if (_tutorialStep == TUTORIAL_STEERING_STEP && !ghost.controlsEnabled) {
        ghost.velocity.x = FIRST_NUDGE;
        ghost.controlsEnabled = true;
    }
}

void TutorialScreen::playLine(int line) {
    // Stops the line before, so that two don't talk over each other when steps are passed quickly.
    if (_lineSound)
        _lineSound->stop();
    _lineSound = Audio::speech->playShortAudioFile(concat("voices/tutorial/line", line, ".mp3"));
}

void TutorialScreen::finishLesson() {
    Ghost& ghost = playerGhost();
    // A step may have forbidden leaving; it is allowed again before exitStart() makes the ghosts
    // leave their objects.
    ghost.leavingEnabled = true;
    // The same timer opens the iris at the start. Stopping it keeps a pending irisIn() from
    // working against the closing one.
    _timer.stop();
    // The pinned camera lets the ghost's position serve directly as the centre of the iris.
    _hud->irisOut([this] { gotoNextScreen(); }, ghost.position.x, ghost.position.y);
}

void TutorialScreen::gotoNextScreen() {
    _timer.start(CLOSED_MS, [this] { screenManager->replaceScreen(std::make_unique<GameScreen>()); });
}

void TutorialScreen::update() {
    beginFrame();
    if (!isRunning)
        return;

    MoktoPlayerController::timeStep();
    if (_isTutorialLoaded)
        updateLesson();
    endFrame();
}

void TutorialScreen::updateLesson() {
    _tutorialPlayer->enabled = !isPaused();
    _tutorialPlayer->graphic->setVisible(!isPaused());
    _tutorialBuilding->update();
    _tutorialPlayer->render();
    // The building and the panel are updated even so, but presses, steps, ghost and display wait
    // while the iris moves or the game is paused.
    if (_hud->irisingIn || _hud->irisingOut || isPaused())
        return;

    readController();
    advanceWaitingStep();
    // Moves the ghost in whole steps: for two steps a frame, update(1) runs twice rather than
    // update(2) once.
    for (int step = 0; step < QelConfig::stepsPerFrame(); ++step)
        playerGhost().update(1);
    feedHud();
}

void TutorialScreen::readController() {
    QelController& controller = QelController::controller;
    // Null on the last step, where next and back are still consumed but lead nowhere.
    const TutorialStep* row = rowOf(_tutorialStep);
    if (takePress(controller.next)) {
        // A step that waits for something refuses next until it has happened, and one marked Never
        // refuses it for good.
        if (row && holds(row->next))
            setTutorial(_tutorialStep + 1);
    } else if (takePress(controller.back)) {
        if (row && holds(row->back))
            setTutorial(_tutorialStep - 1);
    } else if (takePress(controller.quit)) {
        showQuit();
    }
}

void TutorialScreen::advanceWaitingStep() {
    // Looked up afresh, since readController() may just have changed the step.
    const TutorialStep* row = rowOf(_tutorialStep);
    // The last step counts as Always, so nothing below moves on from it.
    const When awaited = row ? row->next : When::Always;
    const bool ready = holds(awaited);
    _tutorialPlayer->gotoAndStop(ready ? BUTTON_ENABLED : BUTTON_DISABLED, "nextBtn");
    // Always waits for a press, while other conditions move on by themselves. A step awaiting
    // InsideObject shows the button disabled, then gives way in the very frame that finds the
    // ghost haunting.
    if (ready && awaited != When::Always)
        setTutorial(_tutorialStep + 1);
}

bool TutorialScreen::holds(When condition) const {
    switch (condition) {
    case When::Always:
        return true;
    case When::InsideObject:
        return playerGhost().haunting;
    case When::PowerUsed:
        return _stats.hauntsUsedLookup[TUTORIAL_HAUNTABLE][TUTORIAL_POWER];
    case When::Never:
        break;
    }
    return false;
}

void TutorialScreen::feedHud() {
    const Ghost& ghost = playerGhost();
    _hud->setGhostPos(ghost.position.x * MARKER_SCALE);
    _hud->setHauntable(ghost.hauntable);
    _hud->setHaunting(ghost.haunting);
    _hud->update();
    _hud->setAtmosphere(_stats.atmosphere());
}

} // namespace qel
