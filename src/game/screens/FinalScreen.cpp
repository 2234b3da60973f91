/*
 * Shows the finished game's figures on one animation and then, in the same entry, starts the saved
 * statistics afresh. The figures must therefore be put on the animation before the reset. While
 * the screen is open, the button and the next key both end in gotoTitle, which hands a new title
 * screen to the iris. The animation outlives the input, because it is still on show while the
 * screen leaves.
 */
#include "game/screens/FinalScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/HitArea.h"
#include "game/QelController.h"
#include "game/QelMusic.h"
#include "game/data/QelGameStats.h"
#include "game/screens/Results.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TitleScreen.h"
#include "mokto/control/MoktoClick.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"

namespace qel {

namespace {

constexpr Rect MENU_BUTTON{327, 50, 125, 138};

} // namespace

FinalScreen::FinalScreen() {
    shouldLoad = true;
}

FinalScreen::~FinalScreen() = default;

void FinalScreen::load() {
    queueAtlasAndTextures(atlases::FINAL);
    IrisScreen::load();
}

void FinalScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    ControlSwitchManager::mouseEnabled = true;

    _screenPlayer = makePlayer("screens/final/final.amf", atlases::FINAL);
    showTotals();
    _screenPlayer->render();
    graphic->addChild(_screenPlayer->graphic);
    // The iris is added after the animation, so it covers it.
    createIris(atlases::FINAL.name);
    irisIn();

    _screenClick = std::make_unique<MoktoClick>(*_screenPlayer);
    addHitArea(*_screenClick, "menuBtn", {MENU_BUTTON}, [this] { gotoTitle(); });
    _screenClick->update();
    _glyphs.add(*_screenPlayer, "menuBtn.key", QelController::controller.next);
    Audio::music->playLongAudioID(QelMusic::MENU);

    QelGameStats::hasCompletedGame = true;
    // Achievements are judged on the finished run, so this has to come before the reset. The save
    // comes after it, so what is stored is the cleared state.
    QelGameStats::updateAchievements(true);
    QelGameStats::reset();
    QelGameStats::save();
    // Takes a fresh time reading, so that the work of entering is not counted in the first frame's
    // difference.
    FrameTime::update();
}

void FinalScreen::showTotals() {
    const Results totals{
        .scared = QelGameStats::totalScared,
        .killed = QelGameStats::totalKilled,
        .jumped = QelGameStats::totalJumped,
        .milliseconds = QelGameStats::gameTime,
        .hauntsUsed = QelGameStats::totalHauntsUsed,
        .hauntsTotal = QelGameStats::totalHaunts,
        .rank = QelGameStats::gameRank,
    };
    totals.showOn(*_screenPlayer);
    _screenPlayer->gotoAndStop(QelGameStats::topGhost, "ghostFace");
    // Frame 0 draws no object, so the frame says that there was none rather than stand empty.
    _screenPlayer->gotoAndStop(QelGameStats::topHaunt, "haunt");
    _screenPlayer->setVisible(QelGameStats::topHaunt == 0, "noHaunt");
}

void FinalScreen::exitStart(AbstractScreen* newScreen) {
    // Keys and hit areas go first; the picture they belong to stays until exitFinish.
    _glyphs.clear();
    _screenClick.reset();
    IrisScreen::exitStart(newScreen);
}

void FinalScreen::exitFinish(AbstractScreen* newScreen) {
    IrisScreen::exitFinish(newScreen);
    _screenPlayer.reset();
    TextureManager::destroyAtlas(atlases::FINAL.name);
}

void FinalScreen::update() {
    beginFrame();
    if (!isRunning)
        return;

    // The animation's time step sits inside this test too, so the picture stands still under the
    // overlay and during the closing iris.
    if (takesInput()) {
        MoktoPlayerController::timeStep();
        _screenClick->update();
        _screenPlayer->render();
        if (takePress(QelController::controller.next))
            gotoTitle();
        else if (takePress(QelController::controller.quit))
            showQuit();
    }
    endFrame();
}

void FinalScreen::gotoTitle() {
    irisOut(std::make_unique<TitleScreen>());
}

} // namespace qel
