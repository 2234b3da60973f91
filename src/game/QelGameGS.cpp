/*
 * Adapts QelGame to the console by overriding its hooks. start and init run the desktop version
 * and then adjust the settings, while setupAssets and setupControls replace it and call just the
 * shared helpers.
 */
#include "game/QelGameGS.h"

#include "framework/apis/gamestick/GameStick.h"
#include "framework/assets/AssetManager.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/texture/TextureManager.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/town/pause/PauseOverlay.h"
#include "platform/host/Host.h"

namespace qel {

void QelGameGS::start() {
    QelGame::start();
    QelConfig::TARGETING_30_FPS = true;
}

void QelGameGS::init() {
    GameStick::gameStick = std::make_unique<GameStickNE>();

    // Before the pad manager starts, so that its first scan already uses the console pad's names.
    GameInputControlManager::forceController = GameInputControlManager::CONTROLLER_GAMESTICK;
    QelGame::init();
    // This follows QelGame::init, which sets the windowed option to true and would otherwise
    // overwrite it.
    PauseOverlay::windowedOptionEnabed = false;
    PauseOverlay::controlsOptionEnabed = false;
}

void QelGameGS::setupAssets() {
    setupAssetSource();
    AssetManager::addAssetTypeSource("cch", "cch/");
    AssetManager::addAssetTypeSource("png", "png-half/");
    AssetManager::loadAssetCache("sound.cch");
    // Matches the png-half folder: 200 pixels in a description are 100 in the file.
    TextureManager::scale = 0.5;
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_PNG;
}

void QelGameGS::setupControls() {
    // QelGame::setupControls is not called, as it would start the mouse and select the keyboard.
    setupKeyboard();
    setupGameInput();
    QelController::controller.moveY.reverse = true;
    ControlSwitchManager::useXBoxForGameInput = false;
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_PAD_PLAIN;
    Host::current().touchPoints = true;
}

} // namespace qel
