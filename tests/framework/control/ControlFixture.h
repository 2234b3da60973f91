/*
 * Gives control tests a controller with one button and one stick, reached through short
 * references, and a way to end a frame of 0.25 seconds.
 */
#pragma once

#include "framework/control/AbstractController.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/control/features/AnalogueControlFeature.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace qel::test {

struct SmallController : AbstractController {
    SmallController() { setFeatures({&fire, &steer}); }

    BinaryControlFeature fire;
    AnalogueControlFeature steer;
};

class ControlFixture : public testing::Test {
protected:
    void endFrame() { controller.reset(0.25, 0); }

    HeadlessHost host;
    // Must stay above the references below, which are bound to its members.
    SmallController controller;
    BinaryControlFeature& fire = controller.fire;
    AnalogueControlFeature& steer = controller.steer;
};

} // namespace qel::test
