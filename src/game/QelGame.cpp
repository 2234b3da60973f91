/*
 * Configures the framework for this game through the hooks of GpuGameBase: class registration and
 * global switches in init, with achievements, controls, assets, audio and the first screen each in
 * a hook of its own. Settings land in static members of the managers and of QelConfig, where other
 * code reads them. After set-up two handlers remain at work, one for the full-screen key and one
 * that holds the window to 16:9.
 */
#include "game/QelGame.h"

#include "framework/apis/API.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/files/FileManager.h"
#include "framework/save/SaveManager.h"
#include "framework/texture/TextureManager.h"
#include "game/QelAchievements.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/QelMusic.h"
#include "game/data/QelGameStats.h"
#include "game/screens/TitleScreen.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/pause/PauseOverlay.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

namespace qel {

namespace {

constexpr double DESIGNED_WIDTH = 1280;
constexpr double DESIGNED_HEIGHT = 720;
constexpr double MAX_HEIGHT = 1080;
constexpr double ASPECT_RATIO = DESIGNED_WIDTH / DESIGNED_HEIGHT;
constexpr double MUSIC_VOLUME_FACTOR = 0.7;

/// The top of the sky, which a tall view sees past from the tip of the clock tower.
constexpr Colour NIGHT = Colour::rgb(0x14163F);

} // namespace

QelGame::QelGame() : GpuGameBase(DESIGNED_WIDTH, DESIGNED_HEIGHT, DESIGNED_WIDTH, MAX_HEIGHT) {}

void QelGame::init() {
    Host& host = Host::current();
    host.stage().background = NIGHT;
    _windowResizing = host.windowResizing.add([this](WindowResizing& request) { onWindowResize(request); });

    MoktoFormatter::registerClasses();
    BuildingData::registerClasses();
    QelGameStats::registerClasses();
    AssetManager::registerClasses();

    GameInputControlManager::init();
    KeyboardControlManager::init();
    SaveManager::saveMethod = SaveManager::METHOD_SHARED_OBJECT;
    PauseOverlay::windowedOptionEnabed = true;
    PauseOverlay::controlsOptionEnabed = false;
    // Cheats depend on cheats.txt being present, not on what it holds. setupKeyboard reads the
    // flag when it binds the keys, so it has to be set by then.
    QelConfig::CHEATS_ON = FileManager::existsFolder(host.applicationFolder(), "cheats.txt");
}

void QelGame::setupAchievements() {
    // Each entry unpacks in the order of its fields, name before id. API::achievements must be set
    // by now.
    for (const auto& [name, id] : QelAchievements::ALL)
        API::achievements->addAchievement(name, id);
}

void QelGame::setupControls() {
    GpuGameBase::setupControls();
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_KEYBOARD;
    ControlSwitchManager::mouseEnabled = true;
    ControlSwitchManager::initMouse();
    Host::current().touchPoints = true;
}

void QelGame::setupKeyboard() {
    QelController::controller.bindKeys(QelConfig::CHEATS_ON);
    // The lambda calls the virtual onHitFullScreenKey, so a derived class can change what F does.
    KeyboardControlManager::registerKeyPress("F", [this] {
        onHitFullScreenKey();
        return false;
    });
}

void QelGame::setupGameInput() {
    QelController::controller.bindPad();
}

void QelGame::setupAssetSource() {
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("amf", "amf/");
    AssetManager::addAssetTypeSource("mp3", "mp3/");
    AssetManager::addAssetTypeSource("xml", "xml/");
}

void QelGame::setupAssets() {
    setupAssetSource();
    // The ATF folder is added here and not in setupAssetSource, because the console build shares
    // that function but loads PNG textures.
    AssetManager::addAssetTypeSource("atf", "atf-dsk-full/");
    TextureManager::scale = 1;
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_ATF;
}

void QelGame::setupAudio() {
    Audio::music = std::make_unique<AudioTrack>(std::make_unique<QelMusic>(), MUSIC_VOLUME_FACTOR);
    Audio::sfx = std::make_unique<AudioTrack>();
    Audio::speech = std::make_unique<AudioTrack>();
    Audio::ambient = std::make_unique<AudioTrack>();
}

void QelGame::setupScreenManager() {
    // The base call comes first because the push needs _screenManager to exist.
    GpuGameBase::setupScreenManager();
    _screenManager->pushScreen(std::make_unique<TitleScreen>());
}

void QelGame::onHitFullScreenKey() {
    setFullscreen(!fullscreen());
}

void QelGame::onWindowResize(WindowResizing& request) {
    // The requested size is refused in every case, and the corrected one is set below instead.
    request.cancelled = true;
    if (_dontReactToResize)
        return;

    Rect bounds = request.requested;
    // Width takes precedence: going from 1280 x 720 to 1600 x 800, the height becomes 1600 / (16 /
    // 9) = 900. With only the height dragged to 900, the width becomes 900 * 16 / 9 = 1600. A
    // plain move changes neither and keeps its size.
    if (bounds.width != request.current.width)
        bounds.height = bounds.width / ASPECT_RATIO;
    else if (bounds.height != request.current.height)
        bounds.width = bounds.height * ASPECT_RATIO;

    // Setting the bounds may raise another resize request; the flag makes that one return before
    // it sets bounds again.
    _dontReactToResize = true;
    Host::current().setWindowBounds(bounds);
    _dontReactToResize = false;
}

} // namespace qel
