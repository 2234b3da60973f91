#include "platform/render/DrawList.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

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
        std::string text;
        for (const DrawList::Batch& batch : list.batches())
            text += concat(batch.quadCount, batch.blended ? "b " : "u ");
        return text;
    }

    static constexpr Rect SMALL{0, 0, 5, 5};
    static constexpr Rect LARGE{0, 0, 100, 15}; // Still too small to hide anything.

    DrawList list;
    std::shared_ptr<TexturePage> page =
        std::make_shared<TexturePage>(compressDxt(picture({"RRRh"}, 2), DxtFormat::Dxt5));
    std::shared_ptr<Texture> opaque = std::make_shared<Texture>(page, 1, Rect{0, 0, 5, 2});
    std::shared_ptr<Texture> besideGlass = std::make_shared<Texture>(page, 1, Rect{0, 0, 6, 2});
    std::shared_ptr<Texture> glass = Texture::fromPage(page);
    std::shared_ptr<Texture> otherGlass = Texture::fromBitmap(picture({"h"}));
};

TEST_F(DrawListTest, DropsWhatCannotBeSeenWithoutBreakingTheBatch) {
    add(glass, {-4, -4, 5, 5});
    for (const Rect& place : {Rect{100, 0, 5, 5}, {0, -5, 5, 5}, {10, 10, 0, 5}, {std::nan(""), 0, 5, 5}})
        add(otherGlass, place);
    add(otherGlass, SMALL, 0);
    otherGlass->page()->release();
    add(otherGlass, SMALL);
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
    EXPECT_EQ(batches(), "1u 1b 3b 2u 1b 1u ");
}

TEST_F(DrawListTest, SpendsFewDrawCallsOnOpaqueQuads) {
    for (int i = 0; i < 50; ++i) {
        add(opaque, LARGE);
        add(glass, LARGE);
    }
    EXPECT_EQ(batches(), "1u 1b 1u 1b 1u 1b 1u 93b ");
}

TEST_F(DrawListTest, LeavesOutWhatOpaqueQuadsHideAndLooksTheSame) {
    const auto backdrop = Texture::fromBitmap(picture({"RGB", "BRG"}));
    // Its edges fall inside pixels, and on their very middles.
    const Rect hole{20.3, 10.5, 60.2, 70.4};
    const auto draw = [&](double frontAlpha) {
        list.begin(100, 100);
        add(backdrop, {110, -5, -120, 110});
        add(otherGlass, {25, 15, 50, 50});
        add(opaque, hole, frontAlpha);
        return batches();
    };
    EXPECT_EQ(draw(254.0 / 255), "1u 1b 1b ");
    const Bitmap uncut = SoftwareRenderer().drawToBitmap(list);
    EXPECT_EQ(draw(1), "4u 1u ");
    EXPECT_LE(greatestDifference(SoftwareRenderer().drawToBitmap(list), uncut), 2);
}

} // namespace
} // namespace qel::test
