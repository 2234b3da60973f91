/*
 * Checks which input device the static switch state treats as current as pointer, key and pad
 * input arrive, and how the cursor and registered glyphs follow it. The fixture puts that state
 * back to keyboard control with the mouse enabled before each test. The tests then move the host's
 * pointer or call the switch's handlers directly. A handler that returns true has used the input
 * up on the change of device.
 */
#include "framework/control/ControlSwitchManager.h"

#include "ControlFixture.h"
#include "mokto/player/MoktoPlayer.h"
#include "support/ClipBuilder.h"

namespace qel {
namespace {

using Switch = ControlSwitchManager;

class ControlSwitchTest : public test::ControlFixture {
protected:
    ControlSwitchTest() {
        Switch::controlType = Switch::TYPE_KEYBOARD;
        Switch::mouseEnabled = true;
        Switch::initMouse();
    }
};

TEST_F(ControlSwitchTest, TheFirstKeyAfterTheMouseIsSwallowedAndTheSecondHidesTheCursor) {
    host.movePointer({5, 5});
    EXPECT_TRUE(Switch::mouseActive());
    // The first key only ends the mouse's turn and leaves the cursor up; hiding it takes the
    // second key, whose false result lets it through.
    EXPECT_TRUE(Switch::onUseKeyboard());
    EXPECT_FALSE(Switch::mouseActive());
    EXPECT_TRUE(host.cursorVisible());
    EXPECT_FALSE(Switch::onUseKeyboard());
    EXPECT_FALSE(host.cursorVisible());
}

TEST_F(ControlSwitchTest, TheFirstPadInputAfterTheMouseIsSwallowedAndHidesTheCursor) {
    // Keyboard control is the starting state, so this first call is already a change of device and
    // returns true without any mouse input.
    EXPECT_TRUE(Switch::onUseGameInput());
    EXPECT_FALSE(Switch::onUseGameInput());
    host.pressPointer();
    EXPECT_TRUE(host.cursorVisible());
    EXPECT_TRUE(Switch::onUseGameInput());
    EXPECT_FALSE(host.cursorVisible());
    EXPECT_FALSE(Switch::onUseGameInput());
}

TEST_F(ControlSwitchTest, ADisabledMouseIsPutAwayOnceAndStaysAway) {
    host.movePointer({5, 5});
    Switch::mouseEnabled = false;
    Switch::update();
    // Movement after the disabling update must not bring the mouse back, and the second update
    // must not log a second line.
    host.movePointer({6, 6});
    EXPECT_FALSE(Switch::mouseActive());
    EXPECT_FALSE(host.cursorVisible());
    Switch::update();
    EXPECT_THAT(host.logLines(), testing::ElementsAre("[ControlSwitchManager.update]"));
}

TEST_F(ControlSwitchTest, AGlyphFollowsTheControlTypeUntilEveryRegistrationIsRemoved) {
    MoktoPlayer player(test::makeClip(test::timeline("", 1, {test::timeline("key", 38)})));
    // Frame 19 stands for the keyboard, 31 for a pad when useXBoxForGameInput is false and 35 for
    // a pad otherwise.
    const ControlFeatureDisplay display{19, 31, 35};
    const auto shownFrame = [&] {
        Switch::update();
        return player.getCurrentFrame("key");
    };
    Switch::addMokto(player, "key", display);
    EXPECT_EQ(player.getCurrentFrame("key"), 19);
    // An equal registration counts again: after one removal the glyph still moves from 35 to 31.
    // After the second it stays at 31, although keyboard control would show 19.
    Switch::addMokto(player, "key", display);
    Switch::onUseGameInput();
    EXPECT_EQ(shownFrame(), 35);

    Switch::removeMokto(player, "key", display);
    Switch::useXBoxForGameInput = false;
    Switch::onUseGameInput();
    EXPECT_EQ(shownFrame(), 31);

    Switch::removeMokto(player, "key", display);
    Switch::onUseKeyboard();
    EXPECT_EQ(shownFrame(), 31);
}

} // namespace
} // namespace qel
