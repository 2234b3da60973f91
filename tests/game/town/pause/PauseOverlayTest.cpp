/*
 * Works the pause overlay by keys and clicks and checks the page shown, the exits reported and the
 * options changed. The fixture builds a clip in which the position of each picture gives away its
 * item and frame, so shown() can turn the visible quads into text. open() makes the overlay once,
 * connects its exits and has it updated every frame; then tap() or useMouse() and host.click() act
 * on it. Option switches are static and must be set before the first open(), while volumes and the
 * window mode are shared with the audio, the stage and the host.
 */
#include "game/town/pause/PauseOverlay.h"

#include "framework/apis/API.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/save/SaveManager.h"
#include "framework/texture/TextureManager.h"
#include "game/data/QelGameStats.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/host/Keys.h"
#include "platform/image/Png.h"
#include "support/TownFixture.h"

namespace qel::test {
namespace {

using Keys = std::vector<int>;

// The keys that the tests press to accept the row under the cursor and to go back a page.
constexpr int NEXT = 'S';
constexpr int BACK = 'A';
constexpr int QUIT = key::ESCAPE;

/// Where the rows lie, for the pointer.
constexpr double MUSIC_Y = -40;
constexpr double QUIT_GAME_Y = 150;
constexpr double YES_Y = -60;

class PauseOverlayTest : public TownFixture {
protected:
    PauseOverlayTest() {
        // Every item has a run of columns of its own, and shows its frame as the column of its picture.
        std::vector<ClipPart> items;
        // The item's place in _names fixes its columns, so the name is added after the position
        // has been worked out. The third item at frame 2 lies at x 202, for example.
        const auto add = [&](const char* name, int firstPage, int lastPage) {
            ClipPart item = timeline(name, 18).at(static_cast<double>(COLUMNS * _names.size()), 0);
            for (int frame = 1; frame <= item.frames; ++frame)
                item.children.push_back(image().at(frame, 0).during(frame, frame));
            items.push_back(item.during(firstPage, lastPage));
            _names.push_back(name);
        };
        for (const char* name :
             {"continueBtn", "optionBtn", "achievementsBtn", "quitTitleBtn", "quitGameBtn"})
            add(name, 1, 1);
        add("yesBtn", 2, 3);
        add("noBtn", 2, 3);
        for (const char* name : {"windowed", "music", "sfx", "voice", "controls"})
            add(name, 4, 4);
        for (const char* name : {"achiev1", "achiev3", "achiev10"})
            add(name, 6, 6);
        // These and the two buttons below have no pictures, so they give no quads and need no
        // columns or names.
        for (const char* name : {"soundHeading", "choir"})
            items.push_back(timeline(name, 1).during(4, 4));
        items.push_back(timeline("backBtn", 3));
        items.push_back(timeline("okBtn", 3));
        assets.writeClip("screens/options/options.amf", timeline("", 6, items));
        assets.writeAtlas("screens/options/options", {{"opt0"}});
        PauseOverlay::windowedOptionEnabed = true;
        stage.setFullscreen(false);
    }

    // Keeps an overlay that already exists, so changes to the option switches take effect only
    // after overlay.reset(). The exits of an earlier page are forgotten.
    void open(int page, bool pauseMode = true) {
        if (!overlay) {
            overlay = std::make_unique<PauseOverlay>();
            _exit = overlay->onExit.add([this](int action) { exits.push_back(action); });
            eachFrame = [this] { overlay->update(); };
        }
        exits.clear();
        overlay->pauseMode = pauseMode;
        overlay->showPage(page);
    }

    void tap(const Keys& keys) {
        for (const int code : keys)
            host.tapKey(code);
    }

    void useMouse() {
        ControlSwitchManager::mouseEnabled = true;
        ControlSwitchManager::initMouse();
        // A first click away from the rows, so that the clicks a test checks are not the first
        // that the overlay gets.
        host.click({-600, -300});
    }

    /// The visible items, each with its frame.
    std::string shown() {
        step();
        std::string text;
        for (const auto& quad : overlay->graphic()->children()) {
            if (quad->visible())
                text += concat(nameOf(*quad), "=", static_cast<int>(quad->x()) % COLUMNS, " ");
        }
        return text;
    }

    /// How far up the item has been moved.
    double rise(std::string_view name) {
        step();
        for (const auto& quad : overlay->graphic()->children())
            if (quad->visible() && nameOf(*quad) == name)
                return -quad->y();
        throw Error(concat("No ", name, " is shown"));
    }

    std::unique_ptr<PauseOverlay> overlay;
    std::vector<int> exits;

private:
    // Must stay above the 18 frames of an item, or the columns of two items would overlap.
    static constexpr int COLUMNS = 100;

    const std::string& nameOf(const DisplayObject& quad) const {
        return _names.at(static_cast<std::size_t>(quad.x()) / COLUMNS);
    }

    std::vector<std::string> _names;
    // Declared after overlay, so it is destroyed before it.
    Connection _exit;
};

TEST_F(PauseOverlayTest, KeysLeadThroughThePagesToEachExit) {
    using namespace key;
    // The cursor wraps round: UP from the first row reaches quitGameBtn. The confirmation starts
    // on noBtn, so NEXT alone goes back, and either UP or DOWN leads to yesBtn. Opened outside
    // pause mode, a page has no pause page to return to and leaves with ACTION_CONTINUE. QUIT does
    // so even in pause mode.
    const struct {
        int page;
        bool pauseMode;
        Keys keys;
        std::vector<int> exits;
    } routes[]{
        {PauseOverlay::PAGE_PAUSE, true, {NEXT}, {PauseOverlay::ACTION_CONTINUE}},
        {PauseOverlay::PAGE_PAUSE, true, {BACK}, {PauseOverlay::ACTION_CONTINUE}},
        {PauseOverlay::PAGE_PAUSE, true, {UP, NEXT, UP, NEXT}, {PauseOverlay::ACTION_QUIT_GAME}},
        {PauseOverlay::PAGE_PAUSE, true, {UP, UP, NEXT, DOWN, NEXT}, {PauseOverlay::ACTION_QUIT_TITLE}},
        {PauseOverlay::PAGE_PAUSE, true, {UP, NEXT, NEXT}, {}},
        {PauseOverlay::PAGE_PAUSE, true, {DOWN, DOWN, NEXT, NEXT, BACK}, {}},
        {PauseOverlay::PAGE_QUIT_GAME, false, {NEXT}, {PauseOverlay::ACTION_CONTINUE}},
        {PauseOverlay::PAGE_OPTIONS, false, {BACK}, {PauseOverlay::ACTION_CONTINUE}},
        {PauseOverlay::PAGE_QUIT_TITLE, true, {QUIT}, {PauseOverlay::ACTION_CONTINUE}},
    };
    for (const auto& route : routes) {
        open(route.page, route.pauseMode);
        tap(route.keys);
        EXPECT_EQ(exits, route.exits) << "route " << &route - routes;
        // Without an exit the route must have ended on the pause page, with the cursor back on the
        // first row.
        if (exits.empty()) {
            EXPECT_EQ(shown(), "continueBtn=2 optionBtn=1 achievementsBtn=1 quitTitleBtn=1 quitGameBtn=1 ");
        }
    }
}

TEST_F(PauseOverlayTest, KeysChangeShowTestAndSaveTheOptions) {
    open(PauseOverlay::PAGE_OPTIONS);
    // A volume shows as frame 1 + 5 * volume, with 6 more under the cursor: full is 6 or 12, and
    // 0.8 is 5 or 11. The window row is at 1 for full screen and 2 for windowed, with 2 more under
    // the cursor.
    EXPECT_EQ(shown(), "windowed=4 music=6 sfx=6 voice=6 ");
    EXPECT_FALSE(SaveManager::slotHasData(QelGameStats::saveSlotID));

    tap({key::LEFT, key::DOWN, key::RIGHT});
    EXPECT_TRUE(host.fullScreen());
    // RIGHT from full volume wraps round to 0. The three LEFT then go to 1, 0.8 and 0.6.
    EXPECT_EQ(Audio::music->volume(), 0);
    tap({key::LEFT, key::LEFT, key::LEFT});
    EXPECT_EQ(Audio::music->volume(), 0.6);
    EXPECT_TRUE(played(".mp3").empty());

    tap({key::DOWN, key::LEFT, key::LEFT, key::DOWN, key::LEFT});
    EXPECT_EQ(shown(), "windowed=1 music=4 sfx=4 voice=11 ");
    // One test sound for each change of the effects volume, while changing the music played none.
    // The voice test below plays at 0.4, half of the new 0.8.
    EXPECT_EQ(played("sfx/hauntables/").size(), 2u);
    EXPECT_DOUBLE_EQ(played("voices/ghosts specials/Boy Moan ").at(0).options.volume, 0.4);

    // Changed behind the overlay's back, so that load() has to restore the saved 0.8.
    Audio::speech->setVolume(1);
    QelGameStats::load();
    EXPECT_EQ(Audio::speech->volume(), 0.8);
}

TEST_F(PauseOverlayTest, ShowsTheWindowModeThatTheFullScreenKeyChose) {
    open(PauseOverlay::PAGE_OPTIONS);
    // Switched on the stage and not through the row, which must follow all the same.
    stage.setFullscreen(true);
    EXPECT_EQ(shown(), "windowed=3 music=6 sfx=6 voice=6 ");
    stage.setFullscreen(false);
    EXPECT_EQ(shown(), "windowed=4 music=6 sfx=6 voice=6 ");
}

TEST_F(PauseOverlayTest, TheCursorRunsOverTheItemsThatAreOffered) {
    PauseOverlay::windowedOptionEnabed = false;
    PauseOverlay::controlsOptionEnabed = true;
    open(PauseOverlay::PAGE_OPTIONS);
    EXPECT_EQ(shown(), "music=12 sfx=6 voice=6 controls=1 ");
    // UP wraps from the first row offered to the last, and RIGHT changes nothing there.
    tap({key::UP, key::RIGHT});
    EXPECT_EQ(shown(), "music=6 sfx=6 voice=6 controls=2 ");
    tap({NEXT});
    // The controls page holds none of the items that shown() can name.
    EXPECT_EQ(shown(), "");
    tap({BACK});
    EXPECT_EQ(shown(), "music=12 sfx=6 voice=6 controls=1 ");
}

TEST_F(PauseOverlayTest, TheSoundRowsTakeThePlaceOfAWindowModeThatIsNotOffered) {
    open(PauseOverlay::PAGE_OPTIONS);
    EXPECT_EQ(rise("voice"), 0);
    // The next open() then makes a new overlay, which takes up the changed switch.
    overlay.reset();

    PauseOverlay::windowedOptionEnabed = false;
    open(PauseOverlay::PAGE_OPTIONS);
    // Takes the cursor off the music row, so that one check is made on a row without it.
    tap({key::DOWN});
    EXPECT_EQ(rise("music"), 70);
    EXPECT_EQ(rise("voice"), 70);
}

TEST_F(PauseOverlayTest, AClickSetsAVolumeByWhereOnTheRowItIs) {
    open(PauseOverlay::PAGE_OPTIONS);
    useMouse();
    // Each click starts from the volume left by the one before. Left of -60 the sound is muted,
    // 0.6 to 0, and a second click there brings back 0.6. At -60 and -40 the volume goes down by
    // 0.2, with 0 wrapping to 1, and beyond 210 it goes up, with 1 wrapping to 0. At 14.9, 15 and
    // 210 the place itself sets it.
    const std::pair<double, double> clicks[]{{14.9, 0.2}, {15, 0.4},  {211, 0.6}, {-61, 0}, {-61, 0.6},
                                             {-40, 0.4},  {210, 1.0}, {211, 0},   {-60, 1}};
    for (const auto& [x, volume] : clicks) {
        host.click({x, MUSIC_Y});
        EXPECT_EQ(Audio::music->volume(), volume) << x;
    }
    // The clicks also moved the cursor to the music row, hence 12 and not 6.
    EXPECT_EQ(shown(), "windowed=2 music=12 sfx=6 voice=6 ");
    EXPECT_TRUE(SaveManager::slotHasData(QelGameStats::saveSlotID));
}

TEST_F(PauseOverlayTest, OnlyTheShownPagesAreasTakeClicks) {
    // Beside the pause and confirmation buttons, where only the options page's music row lies.
    constexpr Point MUSIC_ROW_END{300, MUSIC_Y};
    Audio::music->setVolume(0.4);
    open(PauseOverlay::PAGE_PAUSE);
    useMouse();
    host.click(MUSIC_ROW_END);
    host.click({0, QUIT_GAME_Y});
    // The same place again, now that the confirmation is up: nothing there may take the click, and
    // the cursor stays on noBtn.
    host.click({0, QUIT_GAME_Y});
    EXPECT_EQ(shown(), "yesBtn=1 noBtn=2 ");
    host.click(MUSIC_ROW_END);
    EXPECT_EQ(Audio::music->volume(), 0.4);
    host.click({0, YES_Y});
    EXPECT_EQ(exits, std::vector{PauseOverlay::ACTION_QUIT_GAME});

    open(PauseOverlay::PAGE_OPTIONS);
    host.click(MUSIC_ROW_END);
    // The click is right of 210, so it raises 0.4 by one step.
    EXPECT_EQ(Audio::music->volume(), 0.6) << "the same click once the row is shown";
}

TEST_F(PauseOverlayTest, MarksOnlyFinishedAchievements) {
    API::achievements->getByName("ghostTown")->progress = 1;
    // Just short of the end, which must not be rounded up to finished.
    API::achievements->getByName("spiceOfLife")->progress = 0.99;
    open(PauseOverlay::PAGE_ACHIEVMENTS);
    EXPECT_EQ(shown(), "achiev1=1 achiev3=2 achiev10=1 ");
}

TEST_F(PauseOverlayTest, IgnoresBeingOpenedBeforeItHasLoaded) {
    assets.write("screens/options/options.png", asText(encodePng(Bitmap(8, 8))));
    // Set before open() makes the overlay, whose picture then still has to be loaded when the page
    // is asked for.
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_PNG;
    open(PauseOverlay::PAGE_PAUSE);
    overlay->update();
    // Neither showPage() nor update() may fail or build anything yet; loading goes on and finishes
    // afterwards.
    EXPECT_EQ(overlay->graphic(), nullptr);
    EXPECT_TRUE(host.runUntil([this] { return overlay->isLoaded(); }, 10));
}

} // namespace
} // namespace qel::test
