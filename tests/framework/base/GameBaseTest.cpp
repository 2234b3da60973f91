/*
 * Starts a game on a headless host and checks that its setup waits for both a resize and the
 * achievements, whichever comes last, and then runs once. The game logs its hooks, and the test
 * runs with the resize let through or held back. It then checks where the views land in full
 * screen and in a window.
 */
#include "framework/base/GpuGameBase.h"
#include "platform/display/Stage.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct LoggedGame : GpuGameBase {
    LoggedGame() : GpuGameBase(1280, 720, 1280, 1080) {}

    void init() override { calls += "init "; }
    void setupAchievements() override { calls += "achievements "; }
    void setupKeyboard() override { calls += "keyboard "; }
    void setupGameInput() override { calls += "pads "; }
    void setupAssets() override { calls += "assets "; }
    void setupAudio() override { calls += "audio "; }
    void onStageDeactivate() override { calls += "deactivate "; }
    void onStageResize() override {
        if (!holdsResizeBack)
            GpuGameBase::onStageResize();
    }

    std::string calls;
    bool holdsResizeBack = false;
};

class GameBaseTest : public testing::TestWithParam<bool> {};

TEST_P(GameBaseTest, TheGameIsSetUpOnceAfterBothTheResizeAndTheAchievements) {
    HeadlessHost host({.screenWidth = 1920, .screenHeight = 1080});
    LoggedGame game;
    game.holdsResizeBack = GetParam();
    game.start();
    // When held back, the resize is what is lacking after 100 ms; otherwise 5 ms is too short for
    // the achievements.
    host.advance(game.holdsResizeBack ? 100 : 5);
    EXPECT_EQ(game.calls, "init achievements ");

    game.holdsResizeBack = false;
    // If the resize wasn't held back, this is a further one, which mustn't set the game up twice.
    host.resize.dispatch();
    host.advance(100);
    ASSERT_NE(game.screenManager(), nullptr);
    const ScreenDisplay& display = game.screenManager()->display;
    EXPECT_TRUE(host.stage().gpuRoot()->contains(*display.gpuView));
    EXPECT_TRUE(host.stage().classicRoot()->contains(*display.classicFore));
    // The view's origin is its centre and its scale here 1.5: 960 + 640 * 1.5 = 1920.
    EXPECT_EQ(display.gpuView->localToGlobal({640, 0}), (Point{1920, 540}));

    game.setFullscreen(false);
    host.advance(100);
    EXPECT_EQ(display.gpuView->localToGlobal({640, 0}), (Point{1280, 360}));
    EXPECT_EQ(display.classicFore->localToGlobal({640, 0}), (Point{1280, 360}));
    host.deactivate.dispatch();
    EXPECT_EQ(game.calls, "init achievements keyboard pads assets audio deactivate ");
}

INSTANTIATE_TEST_SUITE_P(ResizeFirstOrLast, GameBaseTest, testing::Bool());

} // namespace
} // namespace qel
