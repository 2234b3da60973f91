/*
 * Sends pointer events to a stage holding small images and checks who hears them, in what order
 * and in which phase. Every listener appends to one string, which the tests compare as a whole. A
 * last test draws the stage to check how its two trees are stacked.
 */
#include "platform/display/Stage.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

struct StageTouches : testing::Test {
    /// A 10 by 10 image that logs what it hears: its name, then the phase's letter or - for "not on me".
    std::shared_ptr<Image> add(const std::string& name, double x) {
        auto image = std::make_shared<Image>(Texture::fromColour(10, 10, {}));
        image->setX(x);
        stage.gpuRoot()->addChild(image);
        listen(name, *image);
        return image;
    }

    void listen(const std::string& name, DisplayObject& object) {
        // The listener keeps a reference to the object, so the object has to exist whenever the
        // listener runs.
        connections.push_back(object.onTouch().add([this, name, &object](const Touch& touch) {
            // The letters stand in the order of the phase enumeration and have to follow it if it
            // changes. In the first test a move without a press gives H, the press B, a pressed
            // move M, a pressed move to the same point R, and the release E.
            heard += concat(name, touch.isOn(object) ? "HBMRE"[static_cast<int>(touch.phase)] : '-', " ");
        }));
    }

    Stage stage;
    std::vector<Connection> connections;
    std::string heard;
};

TEST_F(StageTouches, FollowTheHoverButStayWithThePress) {
    add("a", 0);
    // b covers x 5 to 15 and lies over a between 5 and 10, so b gets the pointer at x 7. Once
    // pressed it keeps the touch at x 2, where only a is, and it hears b- only with the first move
    // after the release.
    add("b", 5);
    stage.pointerMove({2, 2});
    stage.pointerMove({7, 2});
    stage.pointerDown({7, 2});
    stage.pointerMove({7, 2});
    stage.pointerMove({2, 2});
    stage.pointerUp({2, 2});
    stage.pointerMove({50, 2});
    EXPECT_EQ(heard, "aH a- bH bB bR bM bE b- ");
}

TEST_F(StageTouches, PassThroughTheUntouchableAndBubbleOnce) {
    add("a", 0);
    add("b", 10);
    add("hidden", 0)->setVisible(false);
    add("untouchable", 0)->setTouchable(false);
    listen("root", *stage.gpuRoot());
    stage.pointerMove({2, 2});
    // The root holds both a and b, yet this move reaches it once, after a has been left and b
    // entered.
    stage.pointerMove({12, 2});
    EXPECT_EQ(heard, "aH rootH a- bH rootH ");
}

TEST_F(StageTouches, SurviveAListenerThatEmptiesTheTree) {
    connections.push_back(
        add("a", 0)->onTouch().add([this](const Touch&) { stage.gpuRoot()->removeChildren(); }));
    stage.pointerDown({2, 2});
    stage.pointerUp({2, 2});
    EXPECT_EQ(heard, "aB ");
}

TEST(Stage, DrawsTheClassicTreeOverTheSpriteTreeOnBlack) {
    Stage stage;
    stage.setSize(3, 1);
    stage.classicRoot()->addChild(std::make_shared<Image>(Texture::fromBitmap(picture({"G"}))));
    stage.gpuRoot()->addChild(std::make_shared<Image>(Texture::fromBitmap(picture({"RR"}))));
    DrawList list;
    stage.draw(list);
    // The classic G covers the first pixel even though its image was added first. The second R
    // shows beside it, and the uncovered third pixel is black.
    EXPECT_EQ(letters(SoftwareRenderer().drawToBitmap(list)), "GRK");
}

} // namespace
} // namespace qel::test
