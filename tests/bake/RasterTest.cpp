#include "bake/pictures/Raster.h"

#include <gtest/gtest.h>

namespace qel::bake {
namespace {

TEST(RasterTest, ThePaintedBoxOfAStretchedLineIsWhereTheLineIs) {
    // Stretched five times about its top, the line runs from y -150 to -40, and its round caps, stretched
    // too, 7.5 beyond; its ink box reaches on to where the origin has gone, 500.
    const std::string line =
        R"svg(<g transform="matrix(1 0 0 5 0 500)"><path d="M0-130v22" stroke="red" stroke-width="3"/></g>)svg";
    ASSERT_GT(inkBounds(line).bottom(), 400)
        << "the ink box no longer overshoots; the painted one is not needed";
    const Rect painted = tightInkBounds(line);
    EXPECT_NEAR(painted.y, -157.5, 3);
    EXPECT_NEAR(painted.bottom(), -32.5, 3);
    EXPECT_NEAR(painted.x, -1.5, 3);
    EXPECT_NEAR(painted.right(), 1.5, 3);
}

TEST(RasterTest, ThePaintedBoxOfShapesThatNeedNoCutIsTheExactOne) {
    for (const std::string shapes :
         {R"(<rect x="10.3" y="-40" width="41" height="40" fill="red"/>)",
          R"(<circle cx="-20" cy="30" r="9" fill="blue" stroke="black" stroke-width="3"/>)",
          R"(<path d="M0 0l40-30l20 50z" fill="red" stroke="black" stroke-width="4"/>)"}) {
        const Rect exact = inkBounds(shapes), painted = tightInkBounds(shapes);
        EXPECT_DOUBLE_EQ(painted.x, exact.x) << shapes;
        EXPECT_DOUBLE_EQ(painted.y, exact.y) << shapes;
        EXPECT_DOUBLE_EQ(painted.width, exact.width) << shapes;
        EXPECT_DOUBLE_EQ(painted.height, exact.height) << shapes;
    }
}

} // namespace
} // namespace qel::bake
