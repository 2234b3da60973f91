#pragma once

#include "platform/image/Bitmap.h"

#include <array>

namespace qel {

enum class DxtFormat {
    Dxt1, ///< Opaque; 8 bytes to a block.
    Dxt5, ///< With alpha; 16 bytes to a block.
};

/// A block holds a square of pixels with this side.
inline constexpr int DXT_BLOCK_SIDE = 4;

/// A compressed picture: its blocks, row after row from the top. The colour is premultiplied.
struct DxtImage {
    int width = 0;
    int height = 0;
    DxtFormat format = DxtFormat::Dxt5;
    Bytes blocks;
};

/// How many blocks it takes to cover a side.
constexpr int dxtBlocksFor(int pixels) {
    return (pixels + DXT_BLOCK_SIDE - 1) / DXT_BLOCK_SIDE;
}

/// How many bytes the blocks of a picture of this size take.
std::size_t dxtByteCount(int width, int height, DxtFormat format);

/// Compresses on the calling thread alone. Any number of threads may compress at once. In DXT5 an alpha of
/// 0 or 255 comes back exactly.
DxtImage compressDxt(const Bitmap& bitmap, DxtFormat format);

/// The blocks of the pixel rows from `top` (a multiple of 4) up to `bottom`. Such strips, joined in order,
/// are the picture's blocks, so one picture can be shared out among threads.
Bytes compressDxtRows(const Bitmap& bitmap, int top, int bottom, DxtFormat format);

Bitmap decompressDxt(const DxtImage& image);

/// Fills `strip`, which is as wide as the image, with the rows from `top` (a multiple of 4) on, as far as
/// there are any.
void decompressDxtRows(const DxtImage& image, int top, Bitmap& strip);

/// A bit for each pixel of a block that is not opaque, row after row from the lowest bit. `column` and `row`
/// count blocks.
unsigned seeThroughDxtPixels(const DxtImage& image, int column, int row);

} // namespace qel
