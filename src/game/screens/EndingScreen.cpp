/*
 * Shows the results of a finished game as a timed sequence. Entering scores the game and puts up
 * the first page; from there holdPage waits and calls wipeToPage, which swaps the page under cover
 * of a strip and starts the next hold. After the last page panOver slides everything aside, and
 * the end of its motion calls showClock, which zooms out from a painting and leaves for
 * FinalScreen. One tween, _motion, serves all these stages, so starting a new motion replaces the
 * one before it.
 */
#include "game/screens/EndingScreen.h"

#include "framework/audio/Audio.h"
#include "framework/texture/TextureManager.h"
#include "game/QelMusic.h"
#include "game/data/QelGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/Results.h"
#include "game/screens/ScreenParts.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"

#include <array>
#include <numbers>

namespace qel {

namespace {

/// One building's results beside its picture. Its place in the table, from 1, is its frame of "building".
struct Page {
    const char* picture;
    // Points at the live record, so a page shows the values as they stand when it is put up.
    const BuildingStats* stats;
    double resultsX;
    double pictureX;
    bool alignRight; ///< `pictureX` is the picture's right edge.
    double holdMs;   ///< From the start of the wipe that brings it.
};

constexpr std::array<Page, 4> PAGES{{
    {"museum", &QelGameStats::museum, -375, 600, true, 5900},
    {"hospital", &QelGameStats::hospital, 375, -600, false, 4900},
    {"theatre", &QelGameStats::theatre, -375, 600, true, 4700},
    {"ship", &QelGameStats::ship, 375, -1890, false, 3200},
}};

constexpr double PICTURE_Y = -320;
// The origin is the centre of the view, which makes the view 1280 by 720.
constexpr Point TOP_LEFT{-640, -360};
// The atmosphere at which the bar has its full length; 75 draws it at half.
constexpr double FULL_BAR_ATMOSPHERE = 150;

// Four squares carry the mount on to the edges of a window that is wider or taller than it.
constexpr double SURROUND_SIZE = 4000;
constexpr double SURROUND_OVERLAP = 10;
// Comes to 630 by 350, so each square reaches 10 inside the mount and leaves no seam. The left
// square, for example, spans x from -4630 to -630.
constexpr Point SURROUND_EDGE{-TOP_LEFT.x - SURROUND_OVERLAP, -TOP_LEFT.y - SURROUND_OVERLAP};
constexpr std::array<Point, 4> SURROUND_CORNERS{{
    {-SURROUND_EDGE.x - SURROUND_SIZE, -SURROUND_SIZE / 2},
    {SURROUND_EDGE.x, -SURROUND_SIZE / 2},
    {-SURROUND_SIZE / 2, -SURROUND_EDGE.y - SURROUND_SIZE},
    {-SURROUND_SIZE / 2, SURROUND_EDGE.y},
}};

// The wipe's strip waits at one side, covers the view half way, and goes off at the other.
constexpr Point WIPE_SCALE{3, 100};
constexpr double WIPE_Y = -500;
constexpr double WIPE_RIGHT = 640;
constexpr double WIPE_COVERING = -960;
constexpr double WIPE_LEFT = -2880;
// A whole wipe takes 0.6 seconds, with the page changed in the middle.
constexpr double HALF_WIPE_SECONDS = 0.3;

constexpr double PAN_PICTURE_X = -600;
// The ship page starts with its results at 375 and its picture at -1890, so both travel 1290 to
// the right and keep their distance.
constexpr double PAN_RESULTS_X = 1665;
constexpr double PAN_SECONDS = 0.8;
constexpr double PAN_REST_SECONDS = 1;

constexpr double ZOOM_START_SCALE = 2.1;
constexpr double ZOOM_END_SCALE = 1.34;
constexpr double ZOOM_END_HALF_WIDTH = 640.5;
constexpr double ZOOM_END_Y = -1000;
constexpr double ZOOM_SECONDS = 3.63;

struct FaceChange {
    double atMs;
    const char* texture;
};
// Times count from showClock. The first change falls within the 3.63 seconds of the zoom, the
// other two on the still picture.
constexpr std::array<FaceChange, 3> FACE_CHANGES{{{3000, "face2"}, {3800, "face3"}, {4200, "face4"}}};
constexpr double PAINTING_MS = 6000;

TweenStep slide(const std::shared_ptr<DisplayObject>& object, double from, double to, double seconds,
                Easing easing = Easing::Linear) {
    // The callback holds its own shared pointer, so the object lives at least as long as the step.
    return TweenStep::value(
        from, to, seconds, [object](double x) { object->setX(x); }, easing);
}

TweenStep zoomOut(const std::shared_ptr<Image>& image, double endX) {
    // The start position is read when the step is built, so the image must be placed before this
    // is called. One progress value drives both position and scale, which keeps them in step.
    const auto apply = [image, startX = image->x(), startY = image->y(), endX](double progress) {
        image->setPosition(std::lerp(startX, endX, progress), std::lerp(startY, ZOOM_END_Y, progress));
        image->setScale(std::lerp(ZOOM_START_SCALE, ZOOM_END_SCALE, progress));
    };
    return TweenStep::value(0, 1, ZOOM_SECONDS, apply, Easing::QuadInOut);
}

} // namespace

EndingScreen::EndingScreen() {
    shouldLoad = true;
}

EndingScreen::~EndingScreen() = default;

void EndingScreen::load() {
    queueAtlasAndTextures(atlases::ENDING);
    queueAtlasAndTextures(atlases::PAINTING);
    IrisScreen::load();
}

void EndingScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    // Has to come before showPage, which displays the rank worked out here.
    QelGameStats::calcScore();

    _screenPlayer = makePlayer("screens/ending/ending.amf", atlases::ENDING);
    _screenPlayer->render();
    // Created before showPage, which only swaps the texture of an existing image.
    _sceneImage = makeImage(atlases::ENDING, PAGES[0].picture);
    graphic->addChild(_sceneImage);
    showPage(0);
    graphic->addChild(_screenPlayer->graphic);

    const auto blackBar = makeImage(atlases::ENDING, "blackbar");
    blackBar->setPosition(TOP_LEFT.x, TOP_LEFT.y);
    graphic->addChild(blackBar);
    for (const Point& corner : SURROUND_CORNERS) {
        const auto cover = makeImage(atlases::ENDING, "box");
        // Brings the square to the same size whatever the width of its picture: one 100 wide is
        // scaled by 40.
        cover->setScale(SURROUND_SIZE / cover->width());
        cover->setPosition(corner.x, corner.y);
        graphic->addChild(cover);
    }

    _wipeImage = makeImage(atlases::ENDING, "wipe");
    _wipeImage->setScale(WIPE_SCALE.x, WIPE_SCALE.y);
    _wipeImage->setPosition(WIPE_RIGHT, WIPE_Y);
    // Added above the pages, the mount and the squares, so that the strip can hide them all.
    graphic->addChild(_wipeImage);
    // The first page comes without a wipe, so its hold is started here and includes the opening of
    // the iris.
    holdPage(0);

    createIris(atlases::ENDING.name);
    irisIn();
    Audio::music->playLongAudioID(QelMusic::ENDING, 1, 0, 0);
}

void EndingScreen::exitFinish(AbstractScreen* newScreen) {
    IrisScreen::exitFinish(newScreen);
    // The waiting callbacks use this screen's player and textures, so they are dropped before
    // either is released.
    _timers.clear();
    _motion.stop();
    _screenPlayer.reset();
    TextureManager::destroyAtlas(atlases::ENDING.name);
    TextureManager::destroyAtlas(atlases::PAINTING.name);
}

void EndingScreen::update() {
    beginFrame();
}

void EndingScreen::after(double milliseconds, std::function<void()> callback) {
    _timers.emplace_back(milliseconds, std::move(callback));
}

void EndingScreen::showPage(std::size_t index) {
    const Page& page = PAGES[index];
    const BuildingStats& stats = *page.stats;
    // Pages count from 0 and the frames of "building" from 1, so the museum is frame 1.
    _screenPlayer->gotoAndStop(static_cast<int>(index) + 1, "building");
    Results{stats.scared,     stats.killed,      stats.jumped, stats.time,
            stats.hauntsUsed, stats.hauntsTotal, stats.rank}
        .showOn(*_screenPlayer);
    _screenPlayer->render();
    _screenPlayer->graphic->setX(page.resultsX);

    _sceneImage->setTexture(TextureManager::getTextureByName(atlases::ENDING.name, page.picture));
    // Must come before the position, which for a right-aligned picture depends on the new width:
    // one 900 wide with its edge at 600 is placed at -300.
    _sceneImage->resizeToTexture();
    _sceneImage->setPosition(page.pictureX - (page.alignRight ? _sceneImage->width() : 0), PICTURE_Y);

    // After the render, which sets the transform of all that it draws.
    if (const auto bar = _screenPlayer->getImage("bar"))
        bar->setScaleX(stats.atmosphere() / FULL_BAR_ATMOSPHERE);
}

void EndingScreen::holdPage(std::size_t index) {
    after(PAGES[index].holdMs, [this, next = index + 1] {
        // After page 3, the ship, next is 4 and equals the size of the table, so the pan follows
        // instead of a wipe.
        if (next < PAGES.size())
            wipeToPage(next);
        else
            panOver();
    });
}

void EndingScreen::wipeToPage(std::size_t index) {
    // The direction alternates so that each wipe starts where the last one ended. Page 1 takes the
    // strip from right to left, and page 2 brings it back from the left.
    const bool leftwards = index % 2 == 1;
    _motion = Tween(TweenStep::serial({
        slide(_wipeImage, leftwards ? WIPE_RIGHT : WIPE_LEFT, WIPE_COVERING, HALF_WIPE_SECONDS),
        TweenStep::call([this, index] { showPage(index); }),
        slide(_wipeImage, WIPE_COVERING, leftwards ? WIPE_LEFT : WIPE_RIGHT, HALF_WIPE_SECONDS),
    }));
    // The hold starts together with the wipe: of the hospital's 4900 ms, 600 go to the wipe and
    // 4300 are left for reading.
    holdPage(index);
}

void EndingScreen::panOver() {
    const auto pan = [](const std::shared_ptr<DisplayObject>& object, double to) {
        // Starts from wherever the object is now, as left by the last showPage.
        return slide(object, object->x(), to, PAN_SECONDS, Easing::QuadInOut);
    };
    const TweenStep both =
        TweenStep::parallel({pan(_sceneImage, PAN_PICTURE_X), pan(_screenPlayer->graphic, PAN_RESULTS_X)});
    // The pan and the rest take 1.8 seconds together, and only then does showClock clear the
    // screen.
    _motion = Tween(TweenStep::serial({both, TweenStep::delay(PAN_REST_SECONDS)}), [this] { showClock(); });
}

void EndingScreen::showClock() {
    // The iris goes too, so the painting stays in view until the totals replace it.
    graphic->removeChildren();

    const auto painting = makeImage(atlases::PAINTING, "painting");
    painting->setScale(ZOOM_START_SCALE);
    painting->setPosition(-painting->width() / 2, TOP_LEFT.y);
    graphic->addChild(painting);

    // The faces are stored on their sides.
    const auto face = makeImage(atlases::PAINTING, "face1");
    // A quarter turn about the image's top left corner makes it extend to the left of its
    // position, which is why the face is placed by its right edge below.
    face->setRotation(std::numbers::pi / 2);
    face->setScale(ZOOM_START_SCALE);
    face->setPosition(painting->width() / 2, TOP_LEFT.y);
    graphic->addChild(face);

    _motion = Tween(
        TweenStep::parallel({zoomOut(painting, -ZOOM_END_HALF_WIDTH), zoomOut(face, ZOOM_END_HALF_WIDTH)}));
    for (const FaceChange& change : FACE_CHANGES) {
        // Captures the face and the change by value, as the callback runs long after this method
        // has returned.
        after(change.atMs, [face, change] {
            face->setTexture(TextureManager::getTextureByName(atlases::PAINTING.name, change.texture));
        });
    }
    // Leaves 1.8 seconds after the last change of face at 4200 ms.
    after(PAINTING_MS, [this] { irisOut(std::make_unique<FinalScreen>()); });
}

} // namespace qel
