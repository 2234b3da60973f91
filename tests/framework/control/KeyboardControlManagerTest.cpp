/*
 * Presses keys on the headless host and checks what the static keyboard manager makes of them. A
 * press goes to the listeners registered for that key and, unless one of them takes it, to the
 * features bound to it on enabled controllers. The fixture starts in keyboard control, because a
 * bound key pressed under pad control is used up by the switch. Listeners leave a mark in a shared
 * string, so a test can compare their order at the end.
 */
#include "framework/control/KeyboardControlManager.h"

#include "ControlFixture.h"

namespace qel {
namespace {

using Keyboard = KeyboardControlManager;

class KeyboardTest : public test::ControlFixture {
protected:
    KeyboardTest() {
        ControlSwitchManager::controlType = ControlSwitchManager::TYPE_KEYBOARD;
        Keyboard::init();
        Keyboard::registerController(controller);
        Keyboard::addKey(fire, "s");
    }

    // With handled set, the listener returns true, which keeps the press from later listeners and
    // from the features.
    Keyboard::PressListener note(char mark, bool handled = false) {
        return [=, this] {
            calls += mark;
            return handled;
        };
    }

    std::string calls;
};

TEST_F(KeyboardTest, KnowsKeysByNameInAnyCase) {
    // Letters give the code of their capital whatever their case, as "a" gives 65; unknown and
    // empty names give 0.
    for (const auto& [name, code] : {std::pair("left", 37),
                                     {"Escape", 27},
                                     {"space", 32},
                                     {"enter", 13},
                                     {"a", 65},
                                     {"F", 70},
                                     {"7", 55},
                                     {"?", 0},
                                     {"", 0}})
        EXPECT_EQ(Keyboard::getKeyCode(name), code) << name;
}

TEST_F(KeyboardTest, TellsSingleDoubleAndHeldPressesApart) {
    Keyboard::registerKeyPress("f", note('s'));
    Keyboard::registerKeyPress("f", note('d'), true);
    Keyboard::registerKeyPress("f", note('h'), false, true);
    // Each step waits, releases and presses. F counts as single, then double after 199 ms. The
    // next F is single again, since a double does not start another, and so is the one after 200
    // ms. The last F is single because G came between: "sdsss".
    for (const auto& [pause, code] :
         {std::pair(0, 'F'), {199, 'F'}, {0, 'F'}, {200, 'F'}, {1, 'G'}, {1, 'F'}}) {
        host.advance(pause);
        host.releaseKey(code);
        host.pressKey(code);
    }
    // Without a release first, the press counts as held and adds only the "h".
    host.pressKey('F');
    // A code cut down to its low byte would be F once more and add a second "h".
    host.pressKey(256 + 'F');
    EXPECT_EQ(calls, "sdsssh");
}

TEST_F(KeyboardTest, AListenerThatTakesAPressKeepsItFromTheRest) {
    const auto taker = Keyboard::registerKeyPress("s", note('a', true));
    Keyboard::registerKeyPress("s", note('b'));
    host.pressKey('S');
    EXPECT_FALSE(fire.changed);
    // The release still reaches the feature, although the press before it was taken.
    host.releaseKey('S');
    EXPECT_TRUE(fire.justOff());

    Keyboard::unregisterKeyPress(taker);
    // Leaves the double-press window behind, so the second S is a single press again.
    host.advance(500);
    host.pressKey('S');
    EXPECT_TRUE(fire.justOn());
    EXPECT_EQ(calls, "ab");
}

TEST_F(KeyboardTest, KeysDriveTheFeaturesOfEnabledControllersAndRepeatsReadAsPresses) {
    Keyboard::addKey(steer, "s", -1);
    host.pressKey('S');
    // Ends the frame in which fire came on, so justOn() below can only be true because the
    // repeated press counts anew.
    endFrame();
    host.pressKey('S');
    EXPECT_TRUE(fire.justOn());
    EXPECT_EQ(steer.value(), -1);
    host.releaseKey('S');
    EXPECT_EQ(steer.value(), 0);

    controller.enabled = false;
    host.pressKey('S');
    EXPECT_FALSE(fire.on);
}

TEST_F(KeyboardTest, OnlyABoundKeySwitchesFromThePadAndThatPressIsSwallowed) {
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_PAD_XBOX;
    // F is bound to no feature, so the type stays "xb"; S is bound and switches, but does not turn
    // fire on.
    host.pressKey('F');
    EXPECT_EQ(ControlSwitchManager::controlType, "xb");
    host.pressKey('S');
    EXPECT_EQ(ControlSwitchManager::controlType, "kb");
    EXPECT_FALSE(fire.on);
}

} // namespace
} // namespace qel
