/*
 * Resizes the headless host's window and checks the static viewport, scale and centre that the
 * stage works out, then the black bars around the viewport. The scale is the largest at which 1280
 * by 720 still fits the window. Spare height extends the viewport up to 1080, while spare width is
 * left outside it.
 */
#include "framework/resize/ResizableStage.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

class ResizableStageTest : public testing::Test {
protected:
    void resizeTo(double width, double height) {
        // The stage starts in fullscreen, which has to end before the window's own bounds count.
        // The frames then let the new size take effect.
        root.setFullscreen(false);
        host.setWindowBounds({0, 0, width, height});
        host.runFrames();
    }

    HeadlessHost host;
    ResizableStage root{1280, 720, 1280, 1080};
};

TEST_F(ResizableStageTest, ListenersSeeTheViewportThatFitsTheNewWindow) {
    EXPECT_TRUE(root.fullscreen());
    Rect seen;
    // Copies the viewport during the event, so a listener called before the update would leave the
    // old one in `seen`.
    const auto connection = ResizableStage::resize.add([&] { seen = ResizableStage::viewport; });

    // For 1920 by 1200 the width allows 1.5 and the height 1.67, so the scale is 1.5 and the view
    // 1200 / 1.5 = 800 high. At 1280 square the height stops at 1080. At 683 by 384 the height is
    // just the tighter side.
    const struct {
        double width, height, scale, viewHeight;
    } cases[] = {{1920, 1080, 1.5, 720},
                 {1920, 1200, 1.5, 800},
                 {2560, 1080, 1.5, 720},
                 {1280, 1280, 1, 1080},
                 {683, 384, 384.0 / 720, 720}};
    for (const auto& window : cases) {
        SCOPED_TRACE(testing::Message() << window.width << " by " << window.height);
        resizeTo(window.width, window.height);
        EXPECT_EQ(seen, (Rect{-640, -window.viewHeight / 2, 1280, window.viewHeight}));
        EXPECT_EQ(ResizableStage::scale, window.scale);
        EXPECT_EQ(ResizableStage::viewportScaled.left(), -640 * window.scale);
        EXPECT_EQ(ResizableStage::stageCentre, (Point{window.width / 2, window.height / 2}));
    }
}

TEST_F(ResizableStageTest, BlackBarsCoverWhatLiesOutsideTheViewportOnlyWhenShown) {
    const Colour white = Colour::rgb(0xFFFFFF), black = Colour::rgb(0);
    // Larger than or equal to both windows below, so a black pixel can only come from a bar.
    host.stage().gpuRoot()->addChild(std::make_shared<Image>(Texture::fromColour(256, 128, white)));

    // The scale is 108 / 720 = 0.15 and the viewport 192 wide, which leaves 32 columns on each
    // side: 0 to 31 and 224 to 255.
    resizeTo(256, 108);
    EXPECT_EQ(host.screenshot().at(31, 50), white);
    root.setShowBlackBars(true);
    const Bitmap wide = host.screenshot();
    EXPECT_EQ((std::array{wide.at(31, 0), wide.at(32, 0), wide.at(223, 107), wide.at(224, 107)}),
              (std::array{black, white, white, black}));

    // The scale is 0.1 and the viewport 108 high at most, which leaves ten rows above and ten
    // below.
    resizeTo(128, 128);
    const Bitmap tall = host.screenshot();
    EXPECT_EQ((std::array{tall.at(0, 9), tall.at(0, 10), tall.at(127, 117), tall.at(127, 118)}),
              (std::array{black, white, white, black}));
}

} // namespace
} // namespace qel
