/*
 * Moves a headless pointer over two click areas and checks the frames their clips show and the
 * clicks they report. Each helper changes the pointer and then updates the areas once, answering
 * two digits, first for "a" and then for "b": 1 at rest, 2 under the pointer, 3 pressed. Clicks
 * are gathered as text, so a double report would show.
 */
#include "mokto/control/MoktoClick.h"

#include "framework/control/ControlSwitchManager.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/ClipBuilder.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// In the player's space ON_A is (100, 50), the far corner of "a", so the edge counts as inside.
// OFF is (325, 20), which "b" would cover if it were not turned.
class MoktoClickTest : public testing::Test {
protected:
    // The player lies at x 100. In its space "a" covers 100 by 50 from the origin, and "b" is turned
    // about (300, 0) so that it hangs down to the left of that point.
    static constexpr Point ON_A{200, 50}, ON_B{375, 90}, OFF{425, 20};

    MoktoClickTest() {
        // The areas follow the pointer only while the mouse is the active control.
        ControlSwitchManager::mouseEnabled = true;
        ControlSwitchManager::initMouse();
        player.graphic->setX(100);
        const auto note = [this](const std::string& path) { clicks += path; };
        // Size 50 by 25 at scale 2 gives the 100 by 50 area; 7 is the selection ID.
        areas->addArea("a", note, 0, 0, 50, 25, 0, 2, 7);
        areas->addArea("b", note, 300, 0, 100, 50, 90);
    }

    /// Each updates the areas and answers the frames of "a" and "b".
    std::string update() {
        areas->update();
        return concat(player.getCurrentFrame("a"), player.getCurrentFrame("b"));
    }
    std::string move(Point to) { return host.movePointer(to), update(); }
    std::string press() { return host.pressPointer(), update(); }
    std::string release() { return host.releasePointer(), update(); }

    HeadlessHost host;
    MoktoPlayer player{makeClip(timeline("", 1, {timeline("a", 4), timeline("b", 4)}))};
    std::unique_ptr<MoktoClick> areas = std::make_unique<MoktoClick>(player);
    std::string clicks;
};

TEST_F(MoktoClickTest, AClickIsAReleaseOverThePressedArea) {
    EXPECT_EQ(move(OFF), "11");
    EXPECT_EQ(move(ON_A), "21");
    EXPECT_EQ(areas->getSelectionID(), 7);
    EXPECT_EQ(areas->mouse(), (Point{100, 50}));
    EXPECT_EQ(press(), "31");
    // "b" looks pressed because the button is down over it, but the press began on "a", so the
    // release clicks neither.
    EXPECT_EQ(move(ON_B), "13");
    EXPECT_EQ(release(), "12");
    EXPECT_EQ(clicks, "");

    // Leaving the pressed area and coming back before the release still counts.
    press();
    move(OFF);
    move(ON_B);
    EXPECT_EQ(release(), "12");
    update();
    EXPECT_EQ(clicks, "b");
}

TEST_F(MoktoClickTest, ATapBetweenTwoFramesIsSeenAsOneClick) {
    move(ON_A);
    // Both events fall between two updates, yet "a" shows its pressed frame once before it goes
    // back to 2.
    host.pressPointer();
    host.releasePointer();
    EXPECT_EQ(update(), "31");
    EXPECT_EQ(update(), "21");
    update();
    EXPECT_EQ(clicks, "a");

    // Held through a frame, it is an ordinary press.
    host.pressPointer();
    host.releasePointer();
    host.pressPointer();
    EXPECT_EQ(update(), "31");
    EXPECT_EQ(update(), "31");
    EXPECT_EQ(release(), "21");
    EXPECT_EQ(clicks, "aa");
}

TEST_F(MoktoClickTest, DisablingForgetsThePress) {
    move(ON_A);
    press();
    areas->setOffFrame("a", 4);
    areas->setEnabled("a", false);
    EXPECT_EQ(update(), "41");
    areas->setEnabled("a", true);
    update();
    // The button was held all along, but the press was dropped when "a" was disabled.
    release();
    EXPECT_EQ(clicks, "");
}

TEST_F(MoktoClickTest, RestsWhileAnotherControlIsActive) {
    move(OFF);
    host.movePointer(ON_A);
    ControlSwitchManager::onUseKeyboard();
    EXPECT_EQ(update(), "11");
}

TEST_F(MoktoClickTest, AClickMayDestroyTheAreas) {
    // This area covers OFF. Its callback destroys the areas in the middle of their own update and
    // then still uses its capture and the path, so both must stay alive until it returns.
    areas->addArea(
        "a", [this](const std::string& path) { areas.reset(), clicks += path; }, 320, 0, 10, 30);
    move(OFF);
    press();
    release();
    EXPECT_EQ(areas, nullptr);
    EXPECT_EQ(clicks, "a");
}

} // namespace
} // namespace qel::test
