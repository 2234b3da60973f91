/*
 * Plays the credits film between a backdrop and a flickering overlay, then closes the iris towards
 * the tutorial. Entering builds the layers from back to front and holds the iris shut for half a
 * second before opening it. Each update renders the film, steps the flicker unless paused, and
 * looks for input. Reaching the finish frame and pressing next both end in onFinishCredits.
 */
#include "game/screens/CreditsScreen.h"

#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TutorialScreen.h"
#include "game/town/hud/Iris.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace qel {

namespace {

// Centred on the origin, reaching 1500 to either side and 1000 up and down.
constexpr Rect BACKDROP{-1500, -1000, 3000, 2000};
constexpr double SKIP_HINT_LIFT = 30;
constexpr double COVERED_MS = 500;
constexpr int BAR_PICTURES = 6;
constexpr int STEPS_PER_BAR_PICTURE = 2;
constexpr double BAR_SCALE = 2;

std::shared_ptr<Image> makeStretched(std::string_view textureName, const Rect& area) {
    auto image = makeImage(atlases::CREDITS, textureName);
    image->setWidth(area.width);
    image->setHeight(area.height);
    image->setPosition(area.x, area.y);
    return image;
}

// A negative scaleY mirrors the bar about y, so that the bottom bar reaches up into the view from
// the lower edge.
std::shared_ptr<Image> makeBar(double y, double scaleY) {
    auto bar = makeImage(atlases::CREDITS, "flickerBar1");
    bar->setWidth(ResizableStage::viewport.width);
    bar->setScaleY(scaleY);
    bar->setPosition(ResizableStage::viewport.left(), y);
    return bar;
}

} // namespace

CreditsScreen::CreditsScreen() {
    shouldLoad = true;
}

// Defined here, where MoktoPlayer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CreditsScreen::~CreditsScreen() = default;

void CreditsScreen::load() {
    queueAtlasAndTextures(atlases::CREDITS);
    IrisScreen::load();
}

void CreditsScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    graphic->addChild(makeStretched("crd2", BACKDROP));
    addFilm();
    addFlicker();
    // Needs the player that addFilm creates.
    _glyphs.add(*_screenPlayer, "skipBtn.key", QelController::controller.next);

    createIris(atlases::CREDITS.name);
    // A radius of zero keeps the picture covered until the timer calls irisIn.
    _iris->setRadius(0);
    _openTimer.start(COVERED_MS, [this] { irisIn(); });
    FrameTime::update();
}

void CreditsScreen::addFilm() {
    _screenPlayer = makePlayer("screens/credits/credits.amf", atlases::CREDITS);
    _screenPlayer->addFrameListener([this](const std::string&) { onFinishCredits(); }, FINISH_FRAME);
    _screenPlayer->setLooping(MoktoPlayer::LOOPING_NONE);
    _screenPlayer->gotoAndStop(1, "skip");

    // Ties the skip hint to the window's lower edge rather than the design's. If the window
    // reaches 50 further down, the hint moves by 50 - 30 = 20; if the two edges agree, it is
    // raised by 30.
    const double belowDesign = ResizableStage::viewport.bottom() - ResizableStage::designedArea.bottom();
    _screenPlayer->setTransform(
        std::make_shared<Matrix>(Matrix::translation(0, belowDesign - SKIP_HINT_LIFT)), "skipBtn");
    _screenPlayer->render();
    graphic->addChild(_screenPlayer->graphic);
}

void CreditsScreen::addFlicker() {
    const Rect& viewport = ResizableStage::viewport;
    _flicker = makeStretched("flicker", viewport);
    _frameTop = makeBar(viewport.top(), BAR_SCALE);
    _frameBot = makeBar(viewport.bottom(), -BAR_SCALE);
    for (const auto& image : {_flicker, _frameTop, _frameBot})
        graphic->addChild(image);
}

void CreditsScreen::exitStart(AbstractScreen* newScreen) {
    _glyphs.clear();
    IrisScreen::exitStart(newScreen);
}

void CreditsScreen::exitFinish(AbstractScreen* newScreen) {
    IrisScreen::exitFinish(newScreen);
    // The player goes before the atlas that its pictures come from.
    _screenPlayer.reset();
    TextureManager::destroyAtlas(atlases::CREDITS.name);
}

void CreditsScreen::update() {
    beginFrame();
    if (!isRunning)
        return;

    MoktoPlayerController::timeStep();
    // A pause disables the player, but it is still rendered on each update.
    _screenPlayer->enabled = !isPaused();
    _screenPlayer->render();
    if (!isPaused())
        updateFlicker();

    if (takesInput()) {
        // If both are pressed in the same frame, next wins and the quit prompt is not shown.
        if (takePress(QelController::controller.next))
            onFinishCredits();
        else if (takePress(QelController::controller.quit))
            showQuit();
    }
    endFrame();
}

void CreditsScreen::updateFlicker() {
    _updateCount += QelConfig::stepsPerFrame();
    if (_updateCount < STEPS_PER_BAR_PICTURE)
        return;
    // Drops any surplus steps instead of carrying them over, so the bars advance by at most one
    // picture per update.
    _updateCount = 0;

    // Runs through 1 to 6 and back to 1, matching the texture names: 5 % 6 + 1 = 6, then 6 % 6 + 1
    // = 1.
    _frameCount = _frameCount % BAR_PICTURES + 1;
    // The overlay toggles at pictures 2, 4 and 6. Three toggles leave it inverted after a round,
    // so the whole pattern repeats only after 12 pictures.
    if (_frameCount % 2 == 0)
        _flicker->setVisible(!_flicker->visible());
    const auto bar =
        TextureManager::getTextureByName(atlases::CREDITS.name, concat("flickerBar", _frameCount));
    _frameTop->setTexture(bar);
    _frameBot->setTexture(bar);
}

void CreditsScreen::onFinishCredits() {
    // Clears the listener before the film is moved, since this method may have been reached by a
    // press rather than by the finish frame.
    _screenPlayer->addFrameListener(nullptr, FINISH_FRAME);
    _screenPlayer->gotoAndStop(CLOSING_FRAME);
    irisOut(std::make_unique<TutorialScreen>());
}

} // namespace qel
