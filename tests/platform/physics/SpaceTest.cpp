/*
 * Builds small scenes of boxes in a physics space and checks where bodies lie, how fast they get
 * and what stops them. Bodies are pushed by an impulse before each fixed time step, under gravity
 * and drag set once for all tests. The expected values follow from the box sizes and from those
 * settings.
 */
#include "platform/physics/Space.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace qel::physics {
namespace {

class SpaceTest : public testing::Test {
protected:
    Body add(Point origin, const std::vector<Box>& boxes) { return space.addBody(origin, boxes, WOOD); }
    void addWalls(const std::vector<Box>& boxes) { space.addBody({}, boxes, STEEL).makeStatic(); }

    /// `push` is the change of velocity in each step.
    void run(int steps, Body body, Point push = {}) {
        for (int i = 0; i < steps; ++i) {
            // An impulse divided by the mass is a change of velocity, so multiplying by the mass
            // makes the push independent of the body's size.
            body.applyImpulse({push.x * body.mass(), push.y * body.mass()});
            space.step(0.025, 16, 16);
        }
    }

    Space space{{0, 500}, 0.7, 0.1};
};

TEST_F(SpaceTest, ABodyLiesAtTheCentreOfMassOfItsBoxes) {
    // The second box is turned a quarter, so it covers x -30 to 0 and y 0 to 20.
    Body body = add({100, 200}, {{{0, 0}, 10, 20}, {{0, 0}, 20, 30, std::numbers::pi / 2}});
    body.makeStatic();

    // The areas are 200 and 600 with centres at x 5 and -15, so (1000 - 9000) / 800 = -10.
    EXPECT_NEAR(body.centre().x, -10, 1e-9);
    EXPECT_NEAR(body.centre().y, 10, 1e-9);
    EXPECT_NEAR(body.position().x, 90, 1e-3);
    EXPECT_NEAR(body.mass(), 800 * WOOD.density, 1e-9);
    // The left edge is at x 70. From 41 a radius of 30 reaches 71, from 39 only 69.
    EXPECT_TRUE(body.overlapsCircle({41, 210}, 30));
    EXPECT_FALSE(body.overlapsCircle({39, 210}, 30));
    // The corner (70, 200) is about 35 away, although the circle's bounding square overlaps the
    // body.
    EXPECT_FALSE(body.overlapsCircle({45, 175}, 30)) << "off the corner";
}

TEST_F(SpaceTest, APushReachesTheSpeedThatDragAllows) {
    const Body body = add({}, {{{0, 0}, 8, 5}});
    run(600, body, {18, 0});
    // Speed settles where drag takes away what the push adds: 18 / 0.025 is 720 per second each
    // second, and 720 / 0.7 is about 1029.
    EXPECT_NEAR(body.velocity().x, 18 / 0.025 / 0.7, 1);
}

TEST_F(SpaceTest, ABodySlidesOverTheSeamsOfAFloorAndComesToRestOnIt) {
    std::vector<Box> tiles;
    for (int i = -1; i < 200; ++i)
        tiles.push_back({{i * 37.0, 0}, 37, 20});
    addWalls(tiles);
    Body crate = add({0, -50}, {{{-30, -60}, 60, 60}});
    crate.forbidRotation();
    run(100, crate);

    for (int i = 0; i < 300; ++i) {
        const double before = crate.velocity().x;
        run(1, crate, {i < 250 ? 6.0 : 18.0, 0});
        // A crate that caught on a seam between tiles would lose speed in that step.
        ASSERT_GT(crate.velocity().x, before) << "at x " << crate.position().x;
    }
    run(200, crate);
    // Exactly zero, not just small: the crate must stop fully once the push ends.
    EXPECT_EQ(crate.velocity(), Point{});
    EXPECT_NEAR(crate.position().y, -30, 0.5);
}

TEST_F(SpaceTest, NothingPassesThroughAThinWallAtFullSpeed) {
    addWalls({{{3000, -9000}, 4, 18000}});
    const Body body = add({}, {{{0, 0}, 10, 10}});
    // The push of -12.5 cancels gravity, 500 * 0.025. The speed nears 1257, about 31 per step, so
    // the body could jump the wall, which is 4 thick. Its half width of 5 puts it at 2995.
    run(400, body, {22, -12.5});
    EXPECT_NEAR(body.position().x, 2995, 3);
}

TEST_F(SpaceTest, BodiesWithNoAreaDoNoHarm) {
    addWalls({});
    const Body empty = add({}, {});
    const Body flat = add({}, {{{0, 0}, 0, -10}});
    run(10, flat, {1, 0});
    EXPECT_TRUE(std::isfinite(empty.position().y));
    // run multiplies the push by the mass, so the flat body moves only if its mass is above 0
    // despite its lack of area.
    EXPECT_GT(flat.position().x, 0);
}

} // namespace
} // namespace qel::physics
