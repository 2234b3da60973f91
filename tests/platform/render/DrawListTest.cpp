/*
 * Draws images into a draw list and checks how it groups them into batches, which quads it drops
 * or cuts, and where their corners land. The fixture opens a 100 by 100 frame, add() draws one
 * image into it through Image, and batches() closes the frame and puts the outcome into text such
 * as "2b 1u ". Closing comes last, so a test that wants another frame has to begin the list again.
 * No GPU is needed: where pixels matter, the software renderer draws the list.
 */
#include "platform/render/DrawList.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qel::test {
namespace {

struct DrawListTest : testing::Test {
    DrawListTest() { list.begin(100, 100); }

    void add(const std::shared_ptr<Texture>& texture, const Rect& place, double alpha = 1,
             BlendMode mode = BlendMode::Normal) {
        Image image(texture);
        image.setPosition(place.x, place.y);
        image.setWidth(place.width);
        image.setHeight(place.height);
        image.setAlpha(alpha);
        image.setBlendMode(mode);
        image.draw(list);
    }

    /// Each batch as its number of quads and b for blended or u for unblended.
    std::string batches() {
        list.end();
        expectShapesOfCorners(list);
        std::string text;
        for (const DrawList::Batch& batch : list.batches())
            text += concat(batch.quadCount, batch.blended ? "b " : "u ");
        return text;
    }

    /// A renderer may draw a batch by its shape, which must be what the corners of its quads make.
    static void expectShapesOfCorners(const DrawList& list) {
        for (const DrawList::Batch& batch : list.batches()) {
            bool upright = true;
            double area = 0;
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                const DrawList::Vertex* corners = &list.vertices()[quad * DrawList::VERTICES_PER_QUAD];
                // Corners run top left, top right, bottom left, bottom right, so 0 and 1 share a y
                // and 0 and 2 share an x. One turned quad is enough to make the whole batch not
                // upright.
                upright = upright && corners[0].y == corners[1].y && corners[0].x == corners[2].x &&
                          corners[3].y == corners[2].y && corners[3].x == corners[1].x;
                // Mirrored quads have negative sides, hence the abs. The product is the true area
                // of upright quads only, so it is compared for no others.
                area += std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y));
            }
            EXPECT_EQ(batch.upright, upright) << "batch from quad " << batch.firstQuad;
            if (upright) {
                EXPECT_EQ(batch.area, area) << "batch from quad " << batch.firstQuad;
            }
        }
    }

    static constexpr Rect SMALL{0, 0, 5, 5};
    static constexpr Rect LARGE{0, 0, 100, 15}; // Still too small to hide anything.

    DrawList list;
    std::shared_ptr<TexturePage> page =
        std::make_shared<TexturePage>(compressDxt(picture({"RRRh"}, 2), DxtFormat::Dxt5));
    std::shared_ptr<Texture> opaque = std::make_shared<Texture>(page, 1, Rect{0, 0, 5, 2});
    // Its columns 0 to 5 are all R but it ends right where h begins, and it is expected to count
    // as blended. The texture above stops one column short and counts as opaque.
    std::shared_ptr<Texture> besideGlass = std::make_shared<Texture>(page, 1, Rect{0, 0, 6, 2});
    std::shared_ptr<Texture> glass = Texture::fromPage(page);
    std::shared_ptr<Texture> otherGlass = Texture::fromBitmap(picture({"h"}));
};

// Upright transforms take a shorter way to the corners, which must land where the whole matrix puts them.
TEST_F(DrawListTest, PutsEachCornerWhereTheTransformTakesIt) {
    // Place and source hold left, top, right and bottom, not a width and height: the corners below
    // are at x 0.5 and 5.25.
    const Quad quad{.page = page.get(), .place = {0.5f, 1, 5.25f, 3.5f}, .source = {0.25f, 0, 0.75f, 1}};
    const Matrix turnedRightRound = Matrix::rotation(std::numbers::pi).then(Matrix::translation(50, 40));
    const struct {
        Matrix transform;
        bool upright;
    } cases[] = {
        {Matrix::translation(10.3, 20.7), true},
        {{2.5, 0, 0, -1.5, 40.1, 60.9}, true},
        {{-1, 0, 0, 3, 30.6, 5.2}, true},
        {Matrix::scaling(1.0 / 3, 7.0 / 9).then(Matrix::translation(1.0 / 7, 90.9)), true},
        {turnedRightRound, true}, // By a matrix whose turn leaves the corners in line.
        {Matrix::rotation(0.5).then(Matrix::translation(50, 20)), false},
        {{1, 0.25, 0, 1, 40, 30}, false},
    };
    for (const auto& [transform, upright] : cases) {
        SCOPED_TRACE(concat(transform.a, " ", transform.b, " ", transform.c, " ", transform.d));
        list.begin(100, 100);
        list.add(quad, transform, 0.5);
        list.end();
        ASSERT_EQ(list.quadCount(), 1u);
        const Point at[] = {transform.apply({0.5, 1}), transform.apply({5.25, 1}),
                            transform.apply({0.5, 3.5}), transform.apply({5.25, 3.5})};
        const float u[] = {0.25f, 0.75f, 0.25f, 0.75f}, v[] = {0, 0, 1, 1};
        for (std::size_t corner = 0; corner < DrawList::VERTICES_PER_QUAD; ++corner) {
            const DrawList::Vertex& vertex = list.vertices()[corner];
            EXPECT_EQ(vertex.x, static_cast<float>(at[corner].x)) << corner;
            EXPECT_EQ(vertex.y, static_cast<float>(at[corner].y)) << corner;
            EXPECT_EQ(vertex.u, u[corner]);
            EXPECT_EQ(vertex.v, v[corner]);
            // An alpha of 0.5 scales all four channels alike: 127.5, rounded to 128.
            EXPECT_EQ(vertex.tint, (Colour{128, 128, 128, 128}));
        }
        EXPECT_EQ(list.batches()[0].upright, upright);
        expectShapesOfCorners(list);
    }
}

TEST_F(DrawListTest, DropsWhatCannotBeSeenWithoutBreakingTheBatch) {
    add(glass, {-4, -4, 5, 5});
    // Just right of the frame, just above it, without width, and nowhere at all. These use another
    // texture than the glass around them, so keeping any one of them would split the batch.
    for (const Rect& place : {Rect{100, 0, 5, 5}, {0, -5, 5, 5}, {10, 10, 0, 5}, {std::nan(""), 0, 5, 5}})
        add(otherGlass, place);
    add(otherGlass, SMALL, 0);
    otherGlass->page()->release();
    add(otherGlass, SMALL);
    // A negative width mirrors the image, which here spans x from 99 to 104 and so still shows in
    // the last column and row.
    add(glass, {104, 99, -5, 5});
    EXPECT_EQ(batches(), "2b ");
}

TEST_F(DrawListTest, SkipsBlendingWhereThatIsFreeOrWorthADrawCall) {
    add(opaque, SMALL); // Alone in its batch.
    add(otherGlass, SMALL);
    add(opaque, SMALL); // Too small for a batch of its own.
    add(besideGlass, LARGE);
    add(opaque, LARGE, 0.5);
    add(opaque, LARGE);
    add(opaque, SMALL);
    add(glass, SMALL);
    add(glass, SMALL, 1, BlendMode::None);
    // The third batch takes the small opaque quad, the one beside glass and the half transparent
    // one. The large opaque quad then earns an unblended batch, which the small one after it joins
    // for free. BlendMode::None needs no blending even for glass.
    EXPECT_EQ(batches(), "1u 1b 3b 2u 1b 1u ");
}

TEST_F(DrawListTest, SpendsFewDrawCallsOnOpaqueQuads) {
    for (int i = 0; i < 50; ++i) {
        add(opaque, LARGE);
        add(glass, LARGE);
    }
    // Of the 100 quads the first seven alternate, and the other 93 share one blended draw call,
    // which is possible because both textures lie on one page.
    EXPECT_EQ(batches(), "1u 1b 1u 1b 1u 1b 1u 93b ");
}

TEST_F(DrawListTest, LeavesOutWhatOpaqueQuadsHideAndLooksTheSame) {
    const auto backdrop = Texture::fromBitmap(picture({"RGB", "BRG"}));
    // Its edges fall inside pixels, and on their very middles.
    const Rect hole{20.3, 10.5, 60.2, 70.4};
    const auto draw = [&](double frontAlpha) {
        list.begin(100, 100);
        // Mirrored, and from -10 to 110 across, so it covers the frame. Pieces cut from it must
        // keep their mirrored part of the picture.
        add(backdrop, {110, -5, -120, 110});
        add(otherGlass, {25, 15, 50, 50});
        add(opaque, hole, frontAlpha);
        return batches();
    };
    // Just short of opaque, the front hides nothing, so all three quads stay whole. The result
    // must be drawn before the next call, which begins the same list again.
    EXPECT_EQ(draw(254.0 / 255), "1u 1b 1b ");
    const Bitmap uncut = SoftwareRenderer().drawToBitmap(list);
    // The backdrop is cut into four pieces around the hole, and the glass, from 25 to 75 by 15 to
    // 65, lies wholly behind the front and is gone.
    EXPECT_EQ(draw(1), "4u 1u ");
    EXPECT_LE(greatestDifference(SoftwareRenderer().drawToBitmap(list), uncut), 2);
}

} // namespace
} // namespace qel::test
