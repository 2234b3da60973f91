/*
 * Checks where a ghost's tail puts its images, by feeding it one position, heading and velocity
 * per step and reading back the children of its graphic. The one tail of the fixture carries its
 * state from call to call, so the order of calls within a test matters. Images not in use stay
 * hidden, which is why the tests count the visible ones.
 */
#include "game/town/ghosts/GhostTail.h"

#include "framework/texture/TextureManager.h"
#include "platform/core/Error.h"
#include "support/TownFixture.h"

#include <algorithm>

namespace qel::test {
namespace {

class GhostTailTest : public TownFixture {
protected:
    GhostTailTest() { tail.setAtlasName("peopleghosts"); }

    long shown() const {
        return std::ranges::count_if(tail.graphic->children(),
                                     [](const auto& image) { return image->visible(); });
    }

    const DisplayObject& link(int index) const { return *tail.graphic->children().at(index); }

    static constexpr Vector2D HEADING_RIGHT{0, -1};
    GhostTail tail{{0, -10, 40, 2, 0.3, 0.5, 0, GhostTail::THICK_NORMAL}};
};

TEST_F(GhostTailTest, LiesStraightBehindAFastGhostAndTapers) {
    EXPECT_EQ(shown(), 0) << "before it has a place";
    tail.groupTail({0, 50}, HEADING_RIGHT);
    tail.recordPositionFloat({1000, 50}, HEADING_RIGHT, {26, 0});
    EXPECT_EQ(shown(), 29);

    // At this speed the points are 6 apart, and 167 of them reach from x -10 to the ghost.
    for (const int i : {1, 10, 28}) {
        // The images are 86 wide, so (43, 43) is the middle of one. The 992 below is -10 + 167 *
        // 6.
        const Point centre = link(i).localToParent().apply({43, 43});
        EXPECT_NEAR(centre.x, 992 + 26 - 6 * i, 0.01) << i;
        EXPECT_NEAR(centre.y, 50, 1e-9) << i;
        EXPECT_NEAR(link(i).scaleX() * 86, 1.5 * 36 * (51 - i) / 50, 1e-9) << i;
    }
}

TEST_F(GhostTailTest, RipplesOnlyWhileTheGhostMoves) {
    for (int x = 0; x <= 300; x += 5)
        tail.recordPositionFloat({static_cast<double>(x), 0}, HEADING_RIGHT, {5, 0});
    EXPECT_GT(std::abs(link(25).localToParent().apply({43, 43}).y), 1e-6);

    tail.recordPositionFloat({300, 0}, HEADING_RIGHT, {});
    // Taken after a first call at rest, since the images still lay as for a speed of 5 before it.
    const Matrix atRest = link(25).transform();
    tail.recordPositionFloat({300, 0}, HEADING_RIGHT, {});
    EXPECT_EQ(link(25).transform(), atRest);
}

TEST_F(GhostTailTest, IsSuckedInOneImageAStep) {
    tail.recordPositionFloat({1001, 0}, HEADING_RIGHT, {});
    // The first call still shows 29 images, and the last three check that an empty tail can be
    // sucked in further.
    for (int left = 29; left >= -3; --left) {
        tail.recordPositionSuckIn({1001, 0}, HEADING_RIGHT, {});
        ASSERT_EQ(shown(), std::max(left, 0));
    }
}

TEST_F(GhostTailTest, NeedsAllItsTexturesOrNone) {
    tail.setAtlasName("unknown");
    tail.recordPositionFloat({1000, 0}, HEADING_RIGHT, {});
    EXPECT_EQ(tail.graphic->numChildren(), 0);

    assets.writeAtlas("short", AssetTree::numbered("t", 29));
    TextureManager::addAtlas("short", "short", {"t"});
    TextureManager::loadAtlas("short");
    // An unknown name leaves the tail without images, but a loaded atlas with too few is an error.
    EXPECT_THROW(tail.setAtlasName("short"), Error);
}

} // namespace
} // namespace qel::test
