#include "platform/render/DrawList.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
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
    static constexpr Rect LARGE{0, 0, 100, 50};

    DrawList list;
    std::shared_ptr<TexturePage> page =
        std::make_shared<TexturePage>(compressDxt(picture({"RRRh"}, 2), DxtFormat::Dxt5, DxtQuality::Fast));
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

} // namespace
} // namespace qel::test
