// The two real programs, judged as a player would: by their window and by what they have saved.

#include "framework/resize/ResizableStage.h"
#include "game/data/QelGameStats.h"
#include "game/screens/TitleScreen.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"
#include "support/RealGame.h"
#include "support/StoredGame.h"
#include "window/Desktop.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// Drawing is in software, so the screens are small.
constexpr int SMALL_WIDTH = 400;
constexpr int SMALL_HEIGHT = 300;

// Larger than the window, so that it can be seen to change.
constexpr int LARGE_WIDTH = 1320;
constexpr int LARGE_HEIGHT = 800;

/// Frames enough for a press to be acted on and saved.
constexpr int SETTLING_FRAMES = 10;

bool hasReachedTheTown(const Desktop& desktop) {
    const std::optional<QelGameSave> save = storedGame(desktop.storage());
    return save && save->hasStarted;
}

double savedMusicVolume(const Desktop& desktop) {
    const std::optional<QelGameSave> save = storedGame(desktop.storage());
    return save ? save->musicVolume : -1;
}

class Program : public testing::TestWithParam<std::string> {
protected:
    bool isConsole() const { return GetParam() == "qel-console"; }
};

// A window that appears or changes size under a still pointer is no sign that the player has turned to the
// mouse, so it may not cost the next key.
TEST_P(Program, EveryKeyActsWhileThePointerRestsInTheWindowAsItAppearsAndChanges) {
    Desktop desktop(LARGE_WIDTH, LARGE_HEIGHT);
    inAnEarlierRun([&] {
        RealGame game(isConsole() ? Build::Console : Build::Desktop, {.storageFolder = desktop.storage()});
        game.await<TitleScreen>();
        ResizableStage::resizableStage->setFullscreen(false);
        QelGameStats::save();
    });
    // The display's pointer starts in its middle, where the window opens.
    desktop.launch(GetParam());
    desktop.awaitFrames(SETTLING_FRAMES);
    const auto actedOn = [&](const std::string& key, double musicVolume) {
        desktop.press(key);
        desktop.awaitFrames(SETTLING_FRAMES);
        EXPECT_EQ(savedMusicVolume(desktop), musicVolume) << "after " << key;
    };

    // The console build expects a pad: its first key only turns the glyphs to the keyboard's.
    if (isConsole())
        desktop.press("Down");
    desktop.press("w");
    if (!isConsole())
        desktop.press("Down");
    actedOn("Right", 0);

    const auto fillsTheScreen = [&] { return desktop.window() == Rect{0, 0, LARGE_WIDTH, LARGE_HEIGHT}; };
    desktop.press("f");
    desktop.waitUntil(fillsTheScreen, "the full screen");
    desktop.awaitFrames(SETTLING_FRAMES);
    actedOn("Left", 1);

    desktop.press("f");
    desktop.waitUntil([&] { return !fillsTheScreen(); }, "a window");
    desktop.awaitFrames(SETTLING_FRAMES);
    actedOn("Left", 0.8);
    EXPECT_EQ(desktop.close(), 0);
}

TEST_P(Program, KeysLeadFromTheTitleIntoTheTownAndARestartContinues) {
    Desktop desktop(SMALL_WIDTH, SMALL_HEIGHT);
    desktop.launch(GetParam());
    const auto pressNext = [&] { desktop.tap("s"); };
    desktop.repeatUntil(
        pressNext, [&] { return storedGame(desktop.storage()).has_value(); }, "a new game");

    // The tutorial's bell is below and left of the ghost, which goes to and fro until it has got in.
    int round = 0;
    const auto tryEverything = [&] { desktop.tap(round++ % 12 < 7 ? "s d Down Left" : "s d Up Right"); };
    desktop.repeatUntil(
        tryEverything, [&] { return hasReachedTheTown(desktop); }, "the town");
    EXPECT_EQ(desktop.close(), 0);

    // Both a new game and the town save as they begin; a title without Continue would lead to the first.
    const auto saveTime = [&] { return std::filesystem::last_write_time(saveFile(desktop.storage())); };
    const auto before = saveTime();
    desktop.launch(GetParam());
    desktop.repeatUntil(
        pressNext, [&] { return saveTime() != before; }, "the next save");
    EXPECT_TRUE(hasReachedTheTown(desktop));
    EXPECT_EQ(desktop.close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, Program, testing::Values("qel", "qel-console"),
                         [](const auto& each) { return each.param == "qel" ? "Desktop" : "Console"; });

TEST(DesktopProgram, TheMouseWorksTheTitleAndTheOptions) {
    constexpr Point OPTIONS{530, 120};
    constexpr Point MUSIC_AT_TWO_FIFTHS{40, -36};
    constexpr Point BACK{-238, 247};
    constexpr Point NEW_GAME{515, -30};
    constexpr Point CONFIRM{209, 63};

    Desktop desktop(SMALL_WIDTH, SMALL_HEIGHT);
    inAnEarlierRun([&] { RealGame(Build::Desktop, {.storageFolder = desktop.storage()}).skipToTown(); });
    ASSERT_TRUE(hasReachedTheTown(desktop));
    desktop.launch("qel");

    const auto clicking = [&](std::vector<Point> points) {
        return [&desktop, points] {
            for (const Point point : points)
                desktop.click(point);
        };
    };
    desktop.repeatUntil(
        clicking({OPTIONS, MUSIC_AT_TWO_FIFTHS}),
        [&] { return storedGame(desktop.storage())->musicVolume == 0.4; }, "quieter music");
    desktop.repeatUntil(
        clicking({BACK, NEW_GAME, CONFIRM}), [&] { return !hasReachedTheTown(desktop); }, "a new game");
    EXPECT_EQ(desktop.close(), 0);
}

TEST(DesktopProgram, AClickThatBeginsAndEndsBetweenTwoFramesActs) {
    constexpr Point OPTIONS{530, 120};
    constexpr Point MUSIC_AT_TWO_FIFTHS{40, -36};

    Desktop desktop(SMALL_WIDTH, SMALL_HEIGHT);
    desktop.launch("qel");
    desktop.awaitFrames(SETTLING_FRAMES);
    desktop.quickClick(OPTIONS);
    desktop.awaitFrames(SETTLING_FRAMES);
    desktop.quickClick(MUSIC_AT_TWO_FIFTHS);
    desktop.awaitFrames(SETTLING_FRAMES);
    EXPECT_EQ(savedMusicVolume(desktop), 0.4);
    EXPECT_EQ(desktop.close(), 0);
}

TEST(DesktopProgram, AReadThatFailsAtStartLeavesTheSaveWholeForTheNextStart) {
    Desktop desktop(SMALL_WIDTH, SMALL_HEIGHT);
    inAnEarlierRun([&] { RealGame(Build::Desktop, {.storageFolder = desktop.storage()}).skipToTown(); });
    const std::filesystem::path save = saveFile(desktop.storage());
    const Bytes saved = files::read(save).value();
    const auto storageHolds = [&] {
        std::vector<std::string> names;
        for (const auto& file : files::list(desktop.storage()))
            names.push_back(file.filename());
        return names;
    };
    const std::vector<std::string> before = storageHolds();

    // The tracer runs the program as its own child, so that the program itself is asked to close.
    const TempFolder traces;
    for (const char* fault : {"pread64:error=EIO", "openat:error=EACCES"}) {
        const std::string call = std::string(fault).substr(0, std::string(fault).find(':'));
        const std::filesystem::path trace = traces.path() / call;
        desktop.launch("qel",
                       {"strace", "-D", "--seccomp-bpf", "-f", "-qq", "-o", trace.string(), "-P",
                        save.string(), "-e", "trace=" + call, "-e", concat("inject=", fault, ":when=1")});
        desktop.waitUntil(
            [&] {
                return asText(files::read(trace).value_or(Bytes())).find("INJECTED") != std::string::npos;
            },
            "the failed call");
        EXPECT_EQ(desktop.close(), 0) << fault;
        EXPECT_EQ(files::read(save), saved) << fault;
        EXPECT_EQ(storageHolds(), before) << fault;
    }

    // A title without Continue would lead to a new game, which is saved as not started.
    const auto saveTime = [&] { return std::filesystem::last_write_time(save); };
    const auto untouched = saveTime();
    desktop.launch("qel");
    desktop.repeatUntil([&] { desktop.tap("s"); }, [&] { return saveTime() != untouched; }, "the next save");
    EXPECT_TRUE(hasReachedTheTown(desktop));
    EXPECT_EQ(desktop.close(), 0);
}

TEST(DesktopProgram, FSwitchesFullScreenAndTheWindowKeepsItsShape) {
    constexpr int WIDTH = 1320;
    constexpr int HEIGHT = 800;
    Desktop desktop(WIDTH, HEIGHT);
    const auto fillsTheScreen = [&] { return desktop.window() == Rect{0, 0, WIDTH, HEIGHT}; };
    const auto isWide = [&] {
        const Rect window = desktop.window();
        return std::abs(window.height - window.width * 9 / 16) < 1;
    };

    desktop.launch("qel");
    desktop.waitUntil(fillsTheScreen, "the full screen");
    desktop.tap("f");
    desktop.waitUntil(isWide, "a window");

    // A size that comes at once is taken for the window manager's answer to the switch, and left alone.
    int width = 600;
    int untilNextDrag = 0;
    const auto drag = [&] {
        if (untilNextDrag-- == 0) {
            desktop.resizeWindow(width += 4, 500);
            untilNextDrag = 10;
        }
        desktop.tap("Left");
    };
    desktop.repeatUntil(
        drag, [&] { return desktop.window().width == width && isWide(); }, "the corrected shape");

    desktop.tap("f");
    desktop.waitUntil(fillsTheScreen, "the full screen again");
    EXPECT_EQ(desktop.close(), 0);
}

} // namespace
} // namespace qel::test
