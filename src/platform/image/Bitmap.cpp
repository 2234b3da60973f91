/*
 * Allocates and fills a picture's pixels; zero sides give an empty bitmap, and the product is
 * taken in `std::size_t` rather than `int`.
 */
#include "platform/image/Bitmap.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace qel {

static_assert(sizeof(Colour) == 4, "pixels are handed to libraries as RGBA bytes");

Bitmap::Bitmap(int width, int height, Colour fill) : _width(width), _height(height) {
    if (width < 0 || height < 0)
        throw Error(concat("A bitmap cannot be ", width, " by ", height));
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

} // namespace qel
