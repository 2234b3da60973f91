/*
 * Checks the vector's angles, arithmetic, rounding and search for the nearest, its static reserve
 * of vectors, and its conversions between display objects. Most results are worked out by hand and
 * compared exactly or within a small tolerance, as trigonometry and scaling leave rounding errors.
 */
#include "framework/maths/Vector2D.h"

#include "platform/display/LineDrawing.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qel {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

TEST(Vector2D, AnglesStartUpwardsAndGrowClockwise) {
    EXPECT_EQ(Vector2D::UP.angle(), 0);
    EXPECT_DOUBLE_EQ(Vector2D::RIGHT.angle(), quarterTurn);
    EXPECT_DOUBLE_EQ(Vector2D::DOWN.angle(), 2 * quarterTurn);
    // The way from (5, 5) to (0, 5) points left, a quarter turn back from up, so angles run
    // negative on that side.
    EXPECT_DOUBLE_EQ(Vector2D(5, 5).angleTo({0, 5}), -quarterTurn);
    EXPECT_DOUBLE_EQ(Vector2D::newFromAngle(-1, 3).angle(), -1);
}

TEST(Vector2D, OperationsGiveTheirWorkedResults) {
    // A positive rotate() takes UP to LEFT, although angle() grows from UP towards RIGHT. In the
    // last row (1, 1) becomes (3, 1), then (6, 2), and a quarter of the way to (10, 2) is (7, 2).
    const std::pair<Vector2D, Vector2D> cases[] = {
        {Vector2D::UP.rotate(quarterTurn), Vector2D::LEFT},
        {Vector2D(10, 9).rotateAbout(quarterTurn, {10, 10}), {11, 10}},
        {Vector2D::UP.normal(), Vector2D::RIGHT},
        {Vector2D::UP.normal(false), Vector2D::LEFT},
        {Vector2D(3, 4).upTo(1), {0.6, 0.8}},
        {Vector2D(3, 4).atLeast(10), {6, 8}},
        {Vector2D(1, 0).clamp(2, 10), {2, 0}},
        {Vector2D(5, 0).clamp(2, 10), {5, 0}},
        {Vector2D(20, 0).clamp(2, 10), {10, 0}},
        {Vector2D(3, 4).reflect(Vector2D::UP), {3, -4}},
        {Vector2D(0, 2).inverseSquare(), {0, 0.25}},
        {Vector2D(1, 1).addMod({2, 0}).multiplyMod(2).interpolateToMod({10, 2}, 0.25), {7, 2}},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_TRUE(result.equals(expected, 1e-12)) << result.toString() << " for " << expected.toString();
}

TEST(Vector2D, RoundsHalvesUpAndLeavesNoNoise) {
    Vector2D v(2.5, -2.5);
    // Halves go towards positive infinity: 2.5 becomes 3, but -2.5 becomes -2, not -3.
    v.roundToNearest(1);
    EXPECT_EQ(v.toString(), "V2D[3, -2]");
    v = {0.3, -12.3449};
    // Two decimal places are the default, so -12.3449 becomes -12.34.
    v.roundToPlaces();
    EXPECT_EQ(v.toString(), "V2D[0.3, -12.34]");
}

TEST(Vector2D, TheEarliestOfTheNearestWins) {
    // The second and third are both 2 away, and the earlier one is returned, as a pointer into
    // this array.
    const Vector2D others[] = {{9, 0}, {0, 2}, {2, 0}};
    EXPECT_EQ(Vector2D::nearest({}, others), &others[1]);
    EXPECT_EQ(Vector2D::nearest({}, {}), nullptr);
}

TEST(Vector2D, TheReserveGrowsUpToALimitAndIsNeverCutDownToIt) {
    // The sum needs a reserve of at most three vectors beforehand. Filling to 3 and adding 4 gives
    // 7. The limit of 5 and the fill to 2 are already exceeded, so nothing changes. The limit of 9
    // then admits two of four.
    Vector2D::fillPool(3);
    Vector2D::addToPool(4);
    Vector2D::addToPool(4, 5);
    Vector2D::fillPool(2);
    EXPECT_EQ(Vector2D::vectorPool.size(), 7);
    Vector2D::addToPool(4, 9);
    EXPECT_EQ(Vector2D::vectorPool.size(), 9);
}

TEST(Vector2D, MovesBetweenTheSpacesOfDisplayObjects) {
    LineDrawing from, to;
    Vector2D(10, 20).setToDO(from);
    to.setScale(2);
    // The point (2, 2) lies at (12, 22) outside `from`, and the scale of 2 in `to` halves that to
    // (6, 11).
    EXPECT_EQ(Vector2D(2, 2).switchDO(from, to), Vector2D(6, 11));
    // The drawn mark is centred on the same point, so the centre taken from the drawing must agree
    // with switchDO().
    Vector2D(2, 2).mark(from);
    EXPECT_TRUE(Vector2D::newFromTrueCenter(from, to).equals({6, 11}, 1e-9));
}

} // namespace
} // namespace qel
