/*
 * Feeds raw input to a button and a stick and checks what they report within a frame and after it
 * ends.
 */
#include "ControlFixture.h"

namespace qel {
namespace {

using ControlFeatureTest = test::ControlFixture;

TEST_F(ControlFeatureTest, APressIsNewUntilItIsConsumedOrTheFrameEnds) {
    endFrame();
    fire.receive(true, 1);
    EXPECT_TRUE(fire.justOn());
    controller.reset(0.5, 7);
    EXPECT_TRUE(fire.on && !fire.justOn());
    // The frame before the press and the frame of the press both count: 0.25 + 0.5.
    EXPECT_EQ(fire.timeSincePreviousChange, 0.75);
    EXPECT_EQ(fire.timeOfChange, 7);

    fire.receive(false, 0);
    EXPECT_TRUE(fire.justOff());
    fire.consume();
    EXPECT_FALSE(fire.justOff());
}

TEST_F(ControlFeatureTest, ADisabledControllerComesToRest) {
    fire.on = true;
    steer.setValue(1);
    controller.enabled = false;
    endFrame();
    EXPECT_FALSE(fire.on);
    EXPECT_EQ(steer.value(), 0);
}

TEST_F(ControlFeatureTest, AStickRisesFromTheEdgeOfItsDeadZone) {
    for (const auto& [raw, value] :
         {std::pair(0.2, 0.0), {-0.2, 0}, {0.6, 0.5}, {-0.6, -0.5}, {1, 1}, {1.8, 2}}) {
        // The dead zone is 0.2 and the rest is stretched to start from 0: (0.6 - 0.2) / 0.8 = 0.5.
        // Beyond 1 nothing is clamped.
        steer.setValue(raw);
        steer.reverse = false;
        EXPECT_DOUBLE_EQ(steer.value(), value);
        steer.reverse = true;
        EXPECT_DOUBLE_EQ(steer.value(), -value);
    }
}

TEST_F(ControlFeatureTest, AStickDrivesAButtonOnlyOutsideTheDeadZone) {
    const struct {
        double raw;
        bool on, changed;
    } steps[] = {
        {-0.91, false, false}, {-0.93, true, true}, {-1, true, false}, {0, true, false}, {-0.5, false, true}};
    for (const auto& [raw, on, changed] : steps) {
        steer.setValue(raw);
        // The threshold is held against the stretched value: -0.91 gives -0.8875, short of -0.9,
        // and -0.93 gives -0.9125. At 0 the button is left as it was, still on.
        steer.setToBinary(fire, -0.9, false);
        EXPECT_EQ(fire.on, on) << raw;
        EXPECT_EQ(fire.changed, changed) << raw;
        endFrame();
    }
}

} // namespace
} // namespace qel
