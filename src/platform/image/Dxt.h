#pragma once

#include "platform/image/Bitmap.h"

#include <array>

namespace qel {

enum class DxtFormat {
    Dxt1, ///< Opaque; 8 bytes to a block.
    Dxt5, ///< With alpha; 16 bytes to a block.
};

enum class DxtQuality { Fast, Best };

/// A block holds a square of pixels with this side.
inline constexpr int DXT_BLOCK_SIDE = 4;

/// A compressed picture: its blocks, row after row from the top. The colour is premultiplied.
struct DxtImage {
    int width = 0;
    int height = 0;
    DxtFormat format = DxtFormat::Dxt5;
    Bytes blocks;
};

/// How many bytes the blocks of a picture of this size take.
std::size_t dxtByteCount(int width, int height, DxtFormat format);

/// Compresses on the calling thread alone. Any number of threads may compress at once.
DxtImage compressDxt(const Bitmap& bitmap, DxtFormat format, DxtQuality quality);

/// The blocks of the pixel rows from `top` (a multiple of 4) up to `bottom`. Such strips, joined in order,
/// are the picture's blocks, so one picture can be shared out among threads.
Bytes compressDxtRows(const Bitmap& bitmap, int top, int bottom, DxtFormat format, DxtQuality quality);

Bitmap decompressDxt(const DxtImage& image);

/// Only the pixel rows from `top` (a multiple of 4) up to `bottom`.
Bitmap decompressDxtRows(const DxtImage& image, int top, int bottom);

/// The pixels of one block, row after row. `column` and `row` count blocks.
std::array<Colour, 16> decompressDxtBlock(const DxtImage& image, int column, int row);

} // namespace qel
