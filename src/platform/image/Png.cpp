/*
 * Converts between PNG files, whose alpha is straight, and premultiplied bitmaps, using libpng's
 * simplified API. Reading goes in two stages: the header is parsed and its size checked before any
 * pixels are allocated, and then libpng writes RGBA straight into the bitmap. Writing works on an
 * unpremultiplied copy, so the caller's bitmap stays as it was.
 */
#include "platform/image/Png.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <png.h>

#include <algorithm>

namespace qel {
namespace {

constexpr png_uint_32 MAX_SIDE = 16384;

/// The most bytes that one byte of deflated data can stand for.
constexpr std::uint64_t MAX_INFLATION = 1032;

/// libpng's working state, freed on every way out.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    // A copy would free the same libpng state a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    void check(int succeeded) const {
        if (!succeeded)
            throw Error(concat("Bad PNG: ", message));
    }
};

/// From the header chunk, which libpng has checked by now but does not pass on.
int storedBitsPerPixel(const PngImage& image, ByteView file) {
    // Alpha is left out of the count because libpng also reports it for a transparency chunk,
    // which adds nothing to the stored pixels. The estimate can thus be low, but not too high.
    constexpr std::size_t BIT_DEPTH_OFFSET = 24;
    return file[BIT_DEPTH_OFFSET] * PNG_IMAGE_PIXEL_CHANNELS(image.format & ~PNG_FORMAT_FLAG_ALPHA);
}

void premultiply(Colour& pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

// Rounding loses a little: 200 at alpha 128 is premultiplied to 100 and comes back as 199. The cap
// is for a channel brighter than its alpha.
void unpremultiply(Colour& pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel =
            static_cast<std::uint8_t>(pixel.a ? std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a) : 0);
}

} // namespace

Bitmap decodePng(ByteView file) {
    PngImage image;
    image.check(png_image_begin_read_from_memory(&image, file.data(), file.size()));

    const std::uint64_t storedBytes =
        std::uint64_t{image.width} * image.height * storedBitsPerPixel(image, file) / 8;
    // A file of 100 bytes can stand for at most 103,200, so a header that claims more is refused
    // before memory is set aside for it.
    if (image.width > MAX_SIDE || image.height > MAX_SIDE || storedBytes > file.size() * MAX_INFLATION)
        throw Error(concat("Bad PNG: ", image.width, " by ", image.height, " pixels is too large"));

    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    image.format = PNG_FORMAT_RGBA;
    // Without this flag libpng takes 16-bit files that carry no gamma information as linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.check(png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr));
    for (Colour& pixel : bitmap.pixels())
        if (pixel.a != 255)
            premultiply(pixel);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    for (Colour& pixel : straight.pixels())
        if (pixel.a != 255)
            unpremultiply(pixel);

    PngImage image;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    // This is an upper bound; the write replaces `size` with the length actually used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    image.check(
        png_image_write_to_memory(&image, file.data(), &size, 0, straight.pixels().data(), 0, nullptr));
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

} // namespace qel
