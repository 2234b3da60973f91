/*
 * Runs the play screen from entry to exit around one current building. Each frame steps the ghosts
 * in that building, feeds the results to the head-up display, then checks whether the game is
 * complete. Every way out goes through leave, which stops play first and replaces the screen only
 * when the iris has closed. The building pointer, the loading flag and the leaving flag are shared
 * with the code that changes buildings.
 */
#include "game/screens/GameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/ScareVignette.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/Town.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingManager.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"

#include <array>

namespace qel {

namespace {

/// The atlases that stay loaded in every building.
constexpr std::array SHARED_ATLASES{&atlases::SKY_GROUND_SIGNS, &atlases::PEOPLE_GHOSTS, &atlases::HUD};

constexpr double FIRST_IRIS_MS = 500;

/// A side arrow begins to show this far from the edge, and is full after this much more.
constexpr double ARROW_DISTANCE = 500;
constexpr double ARROW_GROWTH = 200;

} // namespace

GameScreen::GameScreen() {
    shouldLoad = true;
}

// The hook is static but captures this screen, so it must not outlive it. After a normal exit the
// vignette is already gone and the hook is left alone, since a newer play screen may have set its
// own by then.
GameScreen::~GameScreen() {
    if (_vignette)
        playVignette = nullptr;
}

Ghost& GameScreen::playerGhost() {
    return *GhostManager::instance().currentGhost;
}

// Ghost positions are relative to the building, so the building's own offset is added: a ghost at
// x 300 in a building at x -200 appears at 100. There must be a current building.
Point GameScreen::ghostOnScreen() const {
    const Vector2D& position = playerGhost().position;
    return {position.x + _currentBuilding->x(), position.y + _currentBuilding->y()};
}

void GameScreen::load() {
    // The town's atlases are only registered here; the shared ones alone are also loaded before
    // the screen enters.
    for (const AtlasEntry& atlas : atlases::town())
        queueAtlas(atlas);
    for (const AtlasEntry* atlas : SHARED_ATLASES)
        addAtlasToLoad(atlas->name);
    PausableScreen::load();
}

void GameScreen::enterStart(AbstractScreen* oldScreen) {
    PausableScreen::enterStart(oldScreen);
    GhostManager::instance().reset();
    GhostManager::instance().setAtlasName(atlases::PEOPLE_GHOSTS.name);
    _vignette = std::make_unique<ScareVignette>(std::make_unique<MoktoPlayer>(
        MoktoFormatter::getFromAmfFile("town/vignette/vignette.amf"), atlases::SKY_GROUND_SIGNS.name, "vig"));
    playVignette = [this] { _vignette->play(); };
    _town = std::make_unique<Town>();

    _hud = std::make_unique<HUD>();
    graphic->addChild(_hud->graphic);
    graphic->addChild(_vignette->graphic());
    _glyphs.addHud(_hud->player());

    // The display and the vignette are already children at this point, and the building is later
    // inserted at index 0, beneath both.
    loadBuilding(*BuildingManager::clockTower, [this] { onLoadFirstBuilding(); });
}

void GameScreen::enterFinish(AbstractScreen* oldScreen) {
    PausableScreen::enterFinish(oldScreen);
    _currentBuilding->snapCameraToGhost();
    _hud->iris->setRadius(0);
    openIrisAfter(FIRST_IRIS_MS);
}

void GameScreen::exitStart(AbstractScreen* newScreen) {
    PausableScreen::exitStart(newScreen);
    stopPlaying();
    GhostManager::instance().leaveHauntables();
    _glyphs.clear();
}

void GameScreen::exitFinish(AbstractScreen* newScreen) {
    PausableScreen::exitFinish(newScreen);
    // The order matters: the raw building pointer is cleared before the town goes, the hook before
    // the vignette it plays, and the atlases are destroyed last, once their users are gone.
    graphic->removeChildren();
    _currentBuilding = nullptr;
    _town.reset();
    _hud.reset();
    playVignette = nullptr;
    _vignette.reset();
    for (const AtlasEntry* atlas : SHARED_ATLASES)
        TextureManager::destroyAtlas(atlas->name);
}

void GameScreen::update() {
    beginFrame();
    if (!isRunning)
        return;

    MoktoPlayerController::timeStep();
    if (!_isLoadingBuilding) {
        // A closing iris or an open overlay freezes the game, but the display is still fed. While
        // a building loads, neither happens.
        if (!_hud->irisingOut && !isPaused())
            simulate();
        feedHud();
    }
    updatePause();
    ControlSwitchManager::update();

    QelGameStats::updateAchievements();
    // Leaving clears isRunning, so the next frame returns early and the ending is not asked for
    // again.
    if (QelGameStats::checkComplete())
        leave([this] { playEnding(); });
    if (QelController::controller.start.justOn())
        cheatToEnding();
    // Comes last, because the simulation and the test above still need this frame's presses.
    resetController();
}

void GameScreen::simulate() {
    _currentBuilding->update();
    _vignette->render();
    // The same difference goes to the building and to the whole game. Neither clock moves while
    // paused, as this method is not called then.
    _currentBuilding->stats.time += FrameTime::timeDiffInt();
    QelGameStats::gameTime += FrameTime::timeDiffInt();

    // Kept as a member so that its storage can be reused from frame to frame.
    _ghostsToStep = _currentBuilding->ghostList;
    for (Ghost* ghost : _ghostsToStep) {
        // Movement is split into unit steps, and the edges are tested once after the last of them.
        for (int step = 0; step < QelConfig::stepsPerFrame(); ++step)
            ghost->update(1);
        checkEdges(*ghost);
    }

    if (takePress(QelController::controller.quit)) {
        showPause();
        // The pause request is dropped if the overlay has not loaded, so the mouse follows the
        // actual state and not the request.
        ControlSwitchManager::mouseEnabled = isPaused();
    }
}

void GameScreen::feedHud() {
    const Ghost& ghost = playerGhost();
    const Building& building = *_currentBuilding;
    const Point onScreen = ghostOnScreen();
    _hud->iris->setPosition(onScreen.x, onScreen.y);

    _hud->setPeopleMuseum(QelGameStats::museum.people);
    _hud->setPeopleHospital(QelGameStats::hospital.people);
    _hud->setPeopleTheatre(QelGameStats::theatre.people);
    _hud->setPeopleShip(QelGameStats::ship.people);
    _hud->setGhostsFound(QelGameStats::ghostsFound);
    // Maps the ghost's place in the building onto the building's strip of the display. With
    // hudLeft 100, hudWidth 50 and bounds from -1000 with width 2000, a ghost at 500 gives 100 +
    // 50 * 1500 / 2000 = 137.5.
    _hud->setGhostPos(building.hudLeft + building.hudWidth * (ghost.position.x - building.camBounds.left()) /
                                             building.camBounds.width);
    _hud->setSideArrowY(onScreen.y);
    feedSideArrow();

    _hud->setBuilding(building.buildingID);
    _hud->setGhost(ghost.nearGhost ? ghost.nearGhost->ghostID : ghost.ghostID);
    _hud->setNearGhost(ghost.nearGhost != nullptr);
    _hud->setHauntable(ghost.hauntable);
    _hud->setHaunting(ghost.haunting);
    _hud->update();
    _hud->setAtmosphere(building.stats.atmosphere());

    // Cleared last, so the display's update above still runs with the flag as the frame left it.
    GhostManager::instance().isSwitchingGhost = false;
}

void GameScreen::feedSideArrow() {
    const double x = playerGhost().position.x;
    const Rect& bounds = _currentBuilding->camBounds;
    if (x > 0 && !Ghost::rightLock) {
        _hud->setSideArrowOnLeft(false);
        // With a right bound of 2000 the arrow starts at 1500 and is full at 1700, so x 1600 gives
        // 0.5. The value is passed on unclamped: x 1000 gives -2.5.
        _hud->setSideArrowAlpha((x - (bounds.right() - ARROW_DISTANCE)) / ARROW_GROWTH);
    } else if (x < 0 && !Ghost::leftLock) {
        _hud->setSideArrowOnLeft(true);
        _hud->setSideArrowAlpha((bounds.left() + ARROW_DISTANCE - x) / ARROW_GROWTH);
    } else {
        _hud->setSideArrowAlpha(0);
    }
}

void GameScreen::onOverlayExit(int action) {
    // The base may quit to the title in this call. The mouse is switched off afterwards whichever
    // action was chosen.
    PausableScreen::onOverlayExit(action);
    ControlSwitchManager::mouseEnabled = false;
}

void GameScreen::quitToTitle() {
    leave([this] { gotoTitle(); });
}

void GameScreen::cheatToEnding() {
    for (int id :
         {Ghost::GHOST_ACTOR, Ghost::GHOST_CAPTAIN, Ghost::GHOST_CHEF, Ghost::GHOST_CLOWN, Ghost::GHOST_DIVER,
          Ghost::GHOST_NURSE, Ghost::GHOST_PHANTOM, Ghost::GHOST_PHARAOH, Ghost::GHOST_THIEF})
        GhostManager::instance().findGhost(id);
    QelGameStats::save();
    leave([this] { playEnding(); });
}

void GameScreen::leave(std::function<void()> onClosed) {
    // Play stops before the iris is closed, so a pending opening cannot fire during the closing.
    stopPlaying();
    closeIris(std::move(onClosed));
}

void GameScreen::gotoTitle() {
    screenManager->replaceScreen(std::make_unique<TitleScreen>());
}

void GameScreen::playEnding() {
    screenManager->replaceScreen(std::make_unique<EndingScreen>());
}

// Called by leave and again by exitStart, so each step has to bear repeating. The leaving flag is
// what makes a building that finishes loading later do nothing.
void GameScreen::stopPlaying() {
    isRunning = false;
    _isLeaving = true;
    _irisTimer.stop();
    closeOverlay();
    ControlSwitchManager::mouseEnabled = false;
    // A pushed object falls silent now, but keeps its ghost for as long as the closing iris shows them.
    Audio::sfx->stopLongAudio();
}

void GameScreen::openIrisAfter(double milliseconds) {
    _irisTimer.start(milliseconds, [this] {
        // Worked out when the timer fires and not when it is set, so the iris opens on where the
        // ghost is by then.
        const Point centre = ghostOnScreen();
        _hud->irisIn(centre.x, centre.y);
    });
}

void GameScreen::closeIris(std::function<void()> onClosed) {
    const Point centre = ghostOnScreen();
    _hud->irisOut(std::move(onClosed), centre.x, centre.y);
}

} // namespace qel
