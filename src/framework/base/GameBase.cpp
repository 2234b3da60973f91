/*
 * Runs a game's start-up, in which controls, assets, audio and screens wait for both the
 * achievements and the first resize. These two may come in either order: each handler checks the
 * other's flag, so the second one to arrive goes on to setupGraphics.
 */
#include "framework/base/GameBase.h"

#include "framework/apis/API.h"
#include "framework/apis/local/LocalAchievements.h"
#include "platform/display/Sprite.h"
#include "platform/host/Host.h"

namespace qel {

void GameBase::start() {
    _deactivated = Host::current().deactivate.add([this] { onStageDeactivate(); });
    init();
    setupAPI();
}

void GameBase::setupAPI() {
    // Made before the hook below runs, so the hook can already use it.
    API::achievements = std::make_unique<LocalAchievements>();
    setupAchievements();
    _achievementsLoaded =
        API::achievements->loadAchievements().addOnce([this](bool success) { onLoadAchievements(success); });
}

void GameBase::onLoadAchievements(bool /*success*/) {
    // A failed load counts as done too, so it does not hold the game up.
    _isApiSetup = true;
    if (_isFirstResizeDone)
        setupGraphics();
}

void GameBase::firstResize() {
    if (_isApiSetup)
        setupGraphics();
}

void GameBase::setupGraphics() {
    setupGame();
}

void GameBase::setupGame() {
    setupControls();
    setupAssets();
    setupAudio();
    setupScreenManager();
}

void GameBase::setupControls() {
    setupKeyboard();
    setupGameInput();
}

void GameBase::setupScreenManager() {
    _screenManager = std::make_unique<ScreenManager>();
    _classicRoot->addChild(_screenManager->display.classicContainer);
    // The first size was reported before this point, so the container is fitted once by hand;
    // later changes arrive through the signal.
    onResize();
    _resized = resize.add([this] { onResize(); });
}

void GameBase::onResize() {
    fitToStage(*_screenManager->display.classicContainer);
}

void GameBase::fitToStage(Sprite& container) {
    container.setPosition(stageCentre.x, stageCentre.y);
    container.setScale(scale);
}

} // namespace qel
