/*
 * Sends input from pads plugged into the headless host through the static pad manager to two
 * features, one bound to a button and one to a stick axis. The tests cover which pad a registered
 * controller listens to, what happens to held input when that pad goes, and when pad input changes
 * the current control type. A separate table test checks how raw control ids become names for a
 * given device name and host.
 */
#include "ControlFixture.h"

#include "framework/control/GameInputControlManager.h"
#include "framework/control/GameInputControlName.h"

namespace qel {
namespace {

using Pads = GameInputControlManager;

class GameInputTest : public test::ControlFixture {
protected:
    // Called by each test rather than by the constructor, so that a pad can be plugged in before
    // init() or after it.
    void start() {
        Pads::init();
        Pads::registerController(controller);
        Pads::addControl(fire, "buttonA");
        Pads::addControl(steer, "stickLeftX");
    }

    /// Whether a tap of the pad's A button reaches the controller.
    bool drives(Pad& pad) {
        host.setPadInput(pad, PadInput::A, 1);
        // Read before the release below, which turns the feature off again and leaves the next
        // call a fresh start.
        const bool reached = fire.justOn();
        host.setPadInput(pad, PadInput::A, 0);
        return reached;
    }
};

TEST_F(GameInputTest, ASlotTakesTheFirstPadAndAfterLosingItTheNextOneAdded) {
    Pad& first = host.plugPad();
    Pad& second = host.plugPad();
    start();
    EXPECT_TRUE(drives(first));
    EXPECT_FALSE(drives(second));
    host.unplugPad(first);
    // Losing its pad leaves the slot empty: the second pad, passed over earlier, is not taken up.
    // Only a pad plugged in afterwards fills the slot.
    EXPECT_FALSE(drives(second));
    Pad& third = host.plugPad();
    EXPECT_TRUE(drives(third));

    Pads::unregisterController(controller);
    EXPECT_FALSE(drives(third));
}

TEST_F(GameInputTest, UnpluggingAPadLetsGoOfItsButtonsAndSticks) {
    Pad& pad = host.plugPad();
    start();
    ASSERT_TRUE(drives(pad));
    // Both inputs are still held when the pad goes and no release is sent for them, so the
    // unplugging itself has to bring the features back to rest.
    host.setPadInput(pad, PadInput::A, 1);
    host.setPadInput(pad, PadInput::LeftX, 1);
    host.unplugPad(pad);
    EXPECT_FALSE(fire.on);
    EXPECT_EQ(steer.value(), 0);
}

TEST_F(GameInputTest, OnlyABoundControlSwitchesFromTheKeyboardAndThatChangeIsSwallowed) {
    start();
    Pad& pad = host.plugPad();
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_KEYBOARD;
    // No feature is bound to B, so the type stays "kb". The stick at 0.9 is bound and switches to
    // "xb", but that value is used up and steer stays at 0. Only the next value, 1, arrives.
    host.setPadInput(pad, PadInput::B, 1);
    EXPECT_EQ(ControlSwitchManager::controlType, "kb");
    host.setPadInput(pad, PadInput::LeftX, 0.9);
    EXPECT_EQ(ControlSwitchManager::controlType, "xb");
    EXPECT_EQ(steer.value(), 0);
    host.setPadInput(pad, PadInput::LeftX, 1);
    EXPECT_EQ(steer.value(), 1);
}

TEST(GameInputControlName, TheTableIsChosenByDeviceNameAndHost) {
    // The device name matters as much as the id: BUTTON_96 is buttonO on one Android device and
    // unknown on another. On the Mac "Controller" has a table, while "Some Controller" finds none.
    const struct {
        HostKind host;
        const char* device;
        std::string rawId;
        const char* name;
    } cases[] = {
        {HostKind::Android, "OUYA Game Controller", "BUTTON_96", "buttonO"},
        {HostKind::Android, "OUYA Game Controller", "BUTTON_108", "earlier"},
        {HostKind::Android, "Microsoft X-Box 360 pad", "AXIS_16", "dpadUpDown"},
        {HostKind::Android, "Controller", "BUTTON_96", "unknown"},
        {HostKind::Windows, "Logitech Cordless RumblePad 2 USB", "BUTTON_9", "buttonA"},
        {HostKind::Windows, "Logitech Cordless RumblePad 2 USB", "BUTTON_99", "unknown"},
        {HostKind::Mac, "Controller", "BUTTON_17", "buttonA"},
        {HostKind::Mac, "Some Controller", "BUTTON_17", "unknown"},
        {HostKind::Mac, "Logitech Cordless RumblePad 2", "AXIS_1", "stickLeftX"},
        {HostKind::BrowserPlugin, "A Controller (STANDARD GAMEPAD 7)", "BUTTON_6", "buttonA"},
        {HostKind::BrowserPlugin, "Logitech Cordless RumblePad 2 USB", "BUTTON_4", "buttonA"},
    };
    for (const auto& [host, device, rawId, name] : cases) {
        Pad pad(device, {&rawId, 1});
        // A name set beforehand tells an id that is left alone from one that is overwritten:
        // BUTTON_108 keeps "earlier", while ids without an entry become "unknown".
        pad.controls()[0].name = "earlier";
        GameInputControlName::initialize(pad, host);
        EXPECT_EQ(pad.controls()[0].name, name) << device << ' ' << rawId;
    }
}

} // namespace
} // namespace qel
