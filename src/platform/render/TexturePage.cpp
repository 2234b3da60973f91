/*
 * Keeps a page's pixels in one variant whose alternative is also the page's state, so that moving
 * or freeing them is a single assignment. The size is stored apart and outlasts the pixels.
 * `isOpaque` turns an area into whole pixels and checks them in either of the forms held in
 * memory.
 */
#include "platform/render/TexturePage.h"

#include "platform/render/PixelBox.h"

#include <algorithm>

namespace qel {
namespace {

bool allOpaque(const Bitmap& bitmap, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (bitmap.at(x, y).a != 255)
                return false;
    return true;
}

bool allOpaque(const DxtImage& image, const PixelBox& box) {
    constexpr int SIDE = DXT_BLOCK_SIDE;
    for (int row = box.top / SIDE; row * SIDE < box.bottom; ++row) {
        for (int column = box.left / SIDE; column * SIDE < box.right; ++column) {
            const unsigned seeThrough = seeThroughDxtPixels(image, column, row);
            // Bit i is the pixel i % SIDE across and i / SIDE down, and the loop ends when no
            // higher bit is set. Blocks can stick out of the box, so each see-through pixel is
            // tested against it.
            for (int i = 0; seeThrough >> i; ++i)
                if ((seeThrough >> i & 1) && box.contains(column * SIDE + i % SIDE, row * SIDE + i / SIDE))
                    return false;
        }
    }
    return true;
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap)
    : _width(bitmap.width()), _height(bitmap.height()), _pixels(std::move(bitmap)) {
    ++_liveCount;
    // A page without pixels counts as released from the start.
    if (_width == 0 || _height == 0)
        release();
}

TexturePage::TexturePage(DxtImage image)
    : _width(image.width), _height(image.height), _pixels(std::move(image)) {
    ++_liveCount;
}

bool TexturePage::isOpaque(const Rect& area) const {
    const auto within = [](double value, double limit) {
        return static_cast<int>(std::clamp(value, 0.0, limit));
    };
    // Sampling reaches half a pixel past the edges: an area from 3 to 5 gives 2 to 6, that is,
    // pixels 2 to 5.
    const PixelBox box{
        within(std::floor(area.left() - 0.5), _width), within(std::floor(area.top() - 0.5), _height),
        within(std::ceil(area.right() + 0.5), _width), within(std::ceil(area.bottom() + 0.5), _height)};
    if (const Bitmap* pixels = bitmap())
        return allOpaque(*pixels, box);
    return compressed() && allOpaque(*compressed(), box);
}

const TexturePage::GpuCopy* TexturePage::gpuCopy() const {
    const auto* copy = std::get_if<std::unique_ptr<GpuCopy>>(&_pixels);
    return copy ? copy->get() : nullptr;
}

} // namespace qel
