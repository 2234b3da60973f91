/*
 * Checks the camera's arithmetic alone, without a building: the spring that draws it to a point,
 * and the bounds that limit its view.
 */
#include "game/town/buildings/BuildingCamera.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(BuildingCamera, IsDrawnTowardsAPointOutsideItsCentreAndThenStops) {
    BuildingCamera camera(1280, 720);
    camera.setSpring(BuildingCamera::FLOATING);
    camera.snapTo(0, 0);
    camera.follow(1, -1);
    EXPECT_EQ(camera.x(), 0);

    camera.follow(101, -201);
    EXPECT_NEAR(camera.x(), 21, 1e-9);
    EXPECT_NEAR(camera.y(), -42, 1e-9);

    // Once settled, the camera must repeat exactly the same position, though it may rest up to 4
    // short of the point.
    for (int i = 0; i < 60; ++i)
        camera.follow(101, -201);
    const double settled = camera.x();
    camera.follow(101, -201);
    EXPECT_EQ(camera.x(), settled);
    EXPECT_NEAR(settled, 101, 4);
}

TEST(BuildingCamera, KeepsTheViewInsideItsBounds) {
    BuildingCamera camera(1280, 720);
    camera.setBounds(-1000, 1000, -1000, 500);
    camera.snapTo(5000, -5000);
    // The right bound wins: 1000 - 1280 = -280 for the left edge. The top edge stops at -1000.
    EXPECT_EQ(camera.viewport, (Rect{-280, -1000, 1280, 720}));

    // Bounds without any size put the view's corner at (-640, -360), which centres it on 0.
    camera.setBounds(-640, -640, -360, -360);
    camera.follow(300, 300);
    EXPECT_EQ((Point{camera.x(), camera.y()}), Point{}) << "bounds smaller than the view pin it";
}

} // namespace
} // namespace qel
