/*
 * Drives a screen that has only an iris through a bare game, and checks the timing of opening and
 * closing by moving the host's clock. The screen manager owns the screens, while the tests keep
 * plain pointers to look at them.
 */
#include "game/screens/IrisScreen.h"

#include "framework/screens/ScreenManager.h"
#include "game/town/hud/Iris.h"
#include "platform/display/Texture.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

/// An iris and nothing else.
struct BlankScreen : IrisScreen {
    void enterStart(AbstractScreen*) override {
        // A single pixel is enough, since only the iris's radius, position and visibility are
        // checked.
        const auto black = Texture::fromColour(1, 1, {});
        _iris = std::make_shared<Iris>(black, black);
    }

    const Iris& iris() const { return *_iris; }
};

struct IrisWipe : testing::Test {
    IrisWipe() {
        auto first = std::make_unique<BlankScreen>();
        // Taken before the move, which empties `first`. It must not be followed once the next
        // screen has replaced this one.
        screen = first.get();
        game.screenManager()->pushScreen(std::move(first));
    }

    AbstractScreen* current() const { return game.screenManager()->currentScreen; }

    // The game refers to the host, so the host is declared first and destroyed last.
    HeadlessHost host;
    BareGame<> game{host};
    BlankScreen* screen;
};

TEST_F(IrisWipe, ASecondOpeningOnlyMovesTheCentre) {
    screen->irisIn();
    host.advance(400);
    screen->irisIn(30, 40);
    // Still wide open after 400 ms, so the second call did not start again from nothing. By 620 ms
    // the first opening is over.
    EXPECT_GT(screen->iris().radius(), 600);
    EXPECT_EQ(screen->iris().y(), 40);

    host.advance(220);
    EXPECT_FALSE(screen->irisingIn());
    EXPECT_FALSE(screen->iris().visible());
}

TEST_F(IrisWipe, ClosingIsFinalAndTheLastScreenNamedComesNext) {
    screen->irisIn();
    host.advance(300);
    const double radius = screen->iris().radius();
    screen->irisOut(std::make_unique<BlankScreen>());
    host.advance(300);
    // Closing starts from the radius reached so far, and half of it is gone after 300 ms.
    EXPECT_NEAR(screen->iris().radius(), radius / 2, 20);

    auto second = std::make_unique<BlankScreen>();
    const AbstractScreen* expected = second.get();
    screen->irisOut(std::move(second));
    // Ignored, because closing has begun: 650 ms after the first `irisOut` the radius is 0.
    screen->irisIn();
    host.advance(350);
    ASSERT_EQ(current(), screen) << "it stays covered for a moment";
    EXPECT_EQ(screen->iris().radius(), 0);

    host.advance(80);
    EXPECT_EQ(current(), expected);
}

} // namespace
} // namespace qel::test
