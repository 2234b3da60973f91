/*
 * Gives screens their frame steps and their access to one static overlay. A request passes through
 * showScreen, which hooks this screen to the overlay's exit signal; the exit closes the overlay
 * and then carries out the action. A screen must let go of the overlay when it leaves, since the
 * next one uses the same object.
 */
#include "game/screens/PausableScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QelController.h"
#include "game/screens/LoadingScreenClip.h"
#include "game/town/pause/PauseOverlay.h"
#include "platform/display/Sprite.h"
#include "platform/host/Host.h"

namespace qel {

std::unique_ptr<PauseOverlay> PausableScreen::_pauseOverlay;

PausableScreen::PausableScreen() {
    loadGraphicClass = [] { return std::make_shared<LoadingScreenClip>(); };
}

PausableScreen::~PausableScreen() = default;

void PausableScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    // Made by the first screen to enter and kept for those after it.
    if (!_pauseOverlay)
        _pauseOverlay = std::make_unique<PauseOverlay>();
}

void PausableScreen::exitStart(AbstractScreen* newScreen) {
    GpuScreen::exitStart(newScreen);
    closeOverlay();
}

void PausableScreen::queueAtlas(const AtlasEntry& atlas) {
    addAtlasToAdd(atlas.name, atlas.file, atlas.prefixes);
}

void PausableScreen::queueAtlasAndTextures(const AtlasEntry& atlas) {
    queueAtlas(atlas);
    addAtlasToLoad(atlas.name);
}

void PausableScreen::beginFrame() {
    // The clock moves first, because the sound is given this frame's difference.
    FrameTime::update();
    Audio::update(FrameTime::timeDiffNum());
}

void PausableScreen::endFrame() {
    updatePause();
    ControlSwitchManager::update();
    resetController();
}

void PausableScreen::resetController() {
    QelController::controller.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

void PausableScreen::updatePause() {
    if (_isPaused)
        _pauseOverlay->update();
}

void PausableScreen::showPause() {
    showScreen(PauseOverlay::PAGE_PAUSE, true);
}

void PausableScreen::showOptions() {
    showScreen(PauseOverlay::PAGE_OPTIONS, false);
}

void PausableScreen::showAchievements() {
    showScreen(PauseOverlay::PAGE_ACHIEVMENTS, false);
}

void PausableScreen::showQuit() {
    showScreen(PauseOverlay::PAGE_QUIT_GAME, false);
}

void PausableScreen::showScreen(int page, bool pause) {
    // Returning here leaves isPaused false, so callers can tell that nothing opened.
    if (!_pauseOverlay || !_pauseOverlay->isLoaded())
        return;
    _pauseOverlay->pauseMode = pause;
    _overlayExit = _pauseOverlay->onExit.addOnce([this](int action) { onOverlayExit(action); });
    _pauseOverlay->showPage(page);
    graphic->addChild(_pauseOverlay->graphic());
    _isPaused = true;
}

void PausableScreen::closeOverlay() {
    if (!_isPaused)
        return;
    // The overlay lives on after this screen, so the handler that captures the screen must be
    // taken off it.
    _overlayExit.disconnect();
    graphic->removeChild(*_pauseOverlay->graphic());
    _isPaused = false;
}

void PausableScreen::onOverlayExit(int action) {
    // Closed before the action, so a quit starts with the screen no longer paused.
    closeOverlay();
    if (action == PauseOverlay::ACTION_QUIT_GAME)
        quitGame();
    else if (action == PauseOverlay::ACTION_QUIT_TITLE)
        quitToTitle();
}

void PausableScreen::quitGame() {
    Host::current().exit();
}

} // namespace qel
