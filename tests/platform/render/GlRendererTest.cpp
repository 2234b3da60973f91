/*
 * Draws scenes on the GPU and compares the pixels with known values or with the software renderer,
 * once for each GPU profile. Tests fill the scene with add(), and frame() draws it into the one
 * list that both renderers then read. The software renderer has to go first, since uploading a
 * texture to the GPU frees the copy in memory that it draws from.
 */
#include "platform/render/GlRenderer.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/host/sdl/SdlWindow.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/Pictures.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace qel::test {
namespace {

struct GlRendererTest : testing::TestWithParam<GpuProfile> {
    // The scene owns the image, so the reference holds only until the scene's children are
    // removed.
    Image& add(std::shared_ptr<Texture> texture, double x, double y) {
        const auto image = std::make_shared<Image>(std::move(texture));
        image->setPosition(x, y);
        scene.addChild(image);
        return *image;
    }

    // Refills the shared list, so what an earlier call returned now shows the new frame.
    const DrawList& frame(int width, int height) {
        list.begin(width, height);
        scene.draw(list);
        list.end();
        return list;
    }

    /// Textures outlive the context here, as the game's statics do.
    Sprite scene;
    DrawList list;
    SdlWindow window;
    // Declared last, so destroyed first, while the window and its context still exist.
    std::unique_ptr<Renderer> renderer = window.createRenderer({GetParam()});
};

TEST_P(GlRendererTest, DrawsIntoTheWindowTheRightWayUp) {
    const auto texture = Texture::fromBitmap(picture({"RG", "B."}));
    add(texture, 1, 0);
    renderer->draw(frame(3, 2));

    Bitmap bottomRowFirst(3, 2);
    glReadPixels(0, 0, 3, 2, GL_RGBA, GL_UNSIGNED_BYTE, bottomRowFirst.pixels().data());
    // The picture starts at x 1, which leaves column 0 black, as does its transparent corner.
    // OpenGL reads from the bottom up, so KBK, the lower row, comes first.
    EXPECT_EQ(letters(bottomRowFirst), "KBK KRG");
    EXPECT_EQ(texture->page()->bitmap(), nullptr) << "the copy in memory is freed";
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// Batches of upright quads alone may be drawn another way than those with a turned one.
TEST_P(GlRendererTest, BlendsAndSamplesAsTheSoftwareRendererDoes) {
    const auto glass = Texture::fromBitmap(picture({"h"}, 8));
    const auto framed = Texture::fromBitmap(picture({"....", ".RG.", ".Bh.", "...."}, 4));
    // The same picture as the one above but a texture of its own, so its upright quads are not
    // batched with the turned one.
    const auto upright = Texture::fromBitmap(picture({"....", ".RG.", ".Bh.", "...."}, 4));
    add(Texture::fromColour(32, 64, Colour::rgb(0x0000FF)), 0, 0);
    add(glass, 0, 0);
    add(glass, 8, 0).setAlpha(0.5);
    add(glass, 16, 0).setBlendMode(BlendMode::None);
    add(framed, 10.25, 40.5).setScale(2.5, -1.5);
    add(framed, 40, 20).setRotation(0.5);
    add(upright, 50.75, 60.5).setScale(-1.5, -2.25);
    add(upright, 34.5, 2.25).setScale(3, 1.75);

    const Bitmap expected = SoftwareRenderer().drawToBitmap(frame(64, 64));
    // Colours are premultiplied: half white adds 128 to each channel over what is left of the
    // blue, 128 + 127 = 255. At half alpha it adds 64, and with BlendMode::None it replaces the
    // blue, alpha included.
    EXPECT_EQ(expected.at(4, 4), (Colour{128, 128, 255, 255}));
    EXPECT_EQ(expected.at(12, 4), (Colour{64, 64, 255, 255}));
    EXPECT_EQ(expected.at(20, 4), (Colour{128, 128, 128, 128}));
    EXPECT_LE(greatestDifference(renderer->drawToBitmap(list), expected), 4);
}

TEST_P(GlRendererTest, DrawsDxtTheSameWithAndWithoutTheDriversHelp) {
    // Makes way for the renderers below, which choose for themselves how DXT is uploaded.
    renderer.reset();
    Bitmap noise(32, 32);
    std::uint32_t state = 1;
    // Unsigned overflow wraps, so the noise is the same on each run. The top byte is taken because
    // the low bits of such a generator repeat after a few steps.
    const auto next = [&] { return static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24); };
    for (Colour& pixel : noise.pixels())
        pixel = {next(), next(), next(), next()};

    for (const DxtFormat format : {DxtFormat::Dxt1, DxtFormat::Dxt5}) {
        std::vector<Bitmap> results;
        for (const auto dxtUse : {GlRenderer::DxtUse::WhereSupported, GlRenderer::DxtUse::Never}) {
            GlRenderer chosen(GetParam(), dxtUse);
            // The driver has to take DXT itself in the first round, or both rounds would go the
            // same way and comparing them would show nothing.
            EXPECT_EQ(chosen.uploadsDxt(), dxtUse != GlRenderer::DxtUse::Never);
            scene.removeChildren();
            // A new page for each renderer, not one that the renderer before it has already
            // uploaded. Without blending the alpha of the noise is compared too.
            const auto page = std::make_shared<TexturePage>(compressDxt(noise, format));
            add(Texture::fromPage(page), 0, 0).setBlendMode(BlendMode::None);
            results.push_back(chosen.drawToBitmap(frame(32, 32)));
        }
        // Two blank results would also be equal, so pixels from different blocks must differ.
        EXPECT_NE(results[0].at(0, 0), results[0].at(9, 9));
        EXPECT_LE(greatestDifference(results[0], results[1]), 2);
    }
}

TEST_P(GlRendererTest, DrawsMoreQuadsThanOneCallCanIndex) {
    // 130 * 130 makes 16900 quads with 67600 corners, more than the 65536 that a 16-bit index can
    // tell apart.
    constexpr int SIDE = 130;
    const auto dot = Texture::fromBitmap(picture({"G"}));
    // As 130 leaves 1 when divided by 3, the pattern moves by a column from row to row, so being
    // off by a whole row shows as well.
    for (int i = 0; i < SIDE * SIDE; ++i)
        add(dot, i % SIDE, i / SIDE).setAlpha(i % 3 == 0 ? 0.5 : 1); // Shows a quad drawn out of place.
    const Bitmap expected = SoftwareRenderer().drawToBitmap(frame(SIDE, SIDE));
    EXPECT_EQ(greatestDifference(renderer->drawToBitmap(list), expected), 0);
}

// One vertex buffer serves frames of any size, however their batches are laid out.
TEST_P(GlRendererTest, DrawsFramesThatGrowAndShrink) {
    constexpr int SIDE = 48;
    const auto dot = Texture::fromBitmap(picture({"G"}));
    const auto other = Texture::fromBitmap(picture({"R"}));
    const struct {
        int dots;
        int others; ///< After the dots, in a batch of their own.
    } frames[] = {{SIDE * SIDE, 0}, {1200, 0}, {SIDE * SIDE, 40}, {10, 0}, {SIDE * SIDE, 0}};
    // The textures are kept from frame to frame while the images are made anew, so after the first
    // GPU frame the dots are drawn from a page that is already uploaded.
    const auto lay = [&](int dots, int others) -> const DrawList& {
        scene.removeChildren();
        for (int i = 0; i < dots; ++i)
            add(dot, i % SIDE, i / SIDE).setAlpha(i % 3 == 0 ? 0.5 : 1);
        // A diagonal up from the bottom left, over the dots where there are any.
        for (int i = 0; i < others; ++i)
            add(other, i, SIDE - 1 - i);
        return frame(SIDE, SIDE);
    };
    // All in software first, which cannot draw a texture that the GPU has.
    std::vector<Bitmap> expected;
    for (const auto& [dots, others] : frames)
        expected.push_back(SoftwareRenderer().drawToBitmap(lay(dots, others)));
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(
            greatestDifference(renderer->drawToBitmap(lay(frames[i].dots, frames[i].others)), expected[i]), 0)
            << frames[i].dots << " and " << frames[i].others;
}

INSTANTIATE_TEST_SUITE_P(EachProfile, GlRendererTest,
                         testing::Values(GpuProfile::ExtendedBaseline, GpuProfile::Baseline,
                                         GpuProfile::ConstrainedBaseline));

} // namespace
} // namespace qel::test
