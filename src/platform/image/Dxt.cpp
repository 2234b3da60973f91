/*
 * Turns compressed blocks back into premultiplied pixels. The colour half of a block is decoded
 * first and sets every pixel's alpha as well; the alpha half of a DXT5 block then overwrites that
 * alpha, so the order matters. Whole pictures and strips share one path through
 * `decompressDxtRows`, while the query for see-through pixels decodes at most a single block. The
 * image's `blocks` must hold as many bytes as `dxtByteCount` gives for its size.
 */
#include "platform/image/Dxt.h"

#include "platform/image/DxtBlock.h"

#include <algorithm>
#include <cstring>

namespace qel {
namespace {

using namespace dxt;

/// How an alpha half with every pixel opaque is usually written.
constexpr std::uint8_t OPAQUE_ALPHAS[HALF_BYTES] = {255, 255};

std::uint64_t littleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

// A partly covered column counts as a whole block: at width 10 a row has 3 blocks, so column 1 of
// row 2 is block 7, which starts at byte 112 in DXT5.
const std::uint8_t* blockAt(const DxtImage& image, int column, int row) {
    const std::size_t index = static_cast<std::size_t>(row) * dxtBlocksFor(image.width) + column;
    return &image.blocks[blockBytes(image.format) * index];
}

void decodeColours(const std::uint8_t* bytes, DxtFormat format, Block& block) {
    const int first = static_cast<int>(littleEndian(bytes, 2));
    const int second = static_cast<int>(littleEndian(bytes + 2, 2));
    const auto channel = [&](int shift, int bits) {
        const int mask = (1 << bits) - 1;
        const int from = widened(first >> shift & mask, bits), to = widened(second >> shift & mask, bits);
        // In DXT1 the order of the packed ends picks the palette: falling ends give two steps
        // between them, others a midpoint and a clear entry. DXT5 ignores the order. Blue ends of
        // 255 and 0 are followed by 170 and 85 in the first case, by 127 and 0 in the second.
        return first > second || format == DxtFormat::Dxt5 ? channelPalette(from, to)
                                                           : std::array{from, to, (from + to) / 2, 0};
    };
    const auto r = channel(11, 5), g = channel(5, 6), b = channel(0, 5);
    Colour palette[4];
    for (int i = 0; i < 4; ++i)
        palette[i] = Colour::rgb(r[i] << 16 | g[i] << 8 | b[i]);
    if (format == DxtFormat::Dxt1 && first <= second)
        palette[3] = {};

    auto indices = littleEndian(bytes + 4, 4);
    for (Colour& pixel : block) {
        pixel = palette[indices & 3];
        indices >>= 2;
    }
}

bool plainlyOpaque(const std::uint8_t* bytes, DxtFormat format) {
    // Both ends are 255 and the zero indices all pick the first. Full opacity written in another
    // way fails this test and goes through the ordinary decoding, with the same result.
    return format == DxtFormat::Dxt5 && std::memcmp(bytes, OPAQUE_ALPHAS, HALF_BYTES) == 0;
}

void decodeBlock(const std::uint8_t* bytes, DxtFormat format, Block& block) {
    decodeColours(bytes + blockBytes(format) - HALF_BYTES, format, block);
    if (format == DxtFormat::Dxt1 || plainlyOpaque(bytes, format))
        return;
    const auto palette = alphaPalette(bytes[0], bytes[1]);
    auto indices = littleEndian(bytes + 2, 6);
    for (Colour& pixel : block) {
        pixel.a = static_cast<std::uint8_t>(palette[indices & 7]);
        indices >>= 3;
    }
}

bool sameBlock(const std::uint8_t* one, const std::uint8_t* other, DxtFormat format) {
    return std::memcmp(one, other, HALF_BYTES) == 0 &&
           (format == DxtFormat::Dxt1 || std::memcmp(one + HALF_BYTES, other + HALF_BYTES, HALF_BYTES) == 0);
}

} // namespace

std::size_t dxtByteCount(int width, int height, DxtFormat format) {
    return static_cast<std::size_t>(blockBytes(format)) * dxtBlocksFor(width) * dxtBlocksFor(height);
}

// A DXT1 block can set bits too, through the clear entry of its palette. Column 1 of the block's
// row 2 is bit 9.
unsigned seeThroughDxtPixels(const DxtImage& image, int column, int row) {
    const std::uint8_t* bytes = blockAt(image, column, row);
    if (plainlyOpaque(bytes, image.format))
        return 0;
    Block block;
    decodeBlock(bytes, image.format, block);
    unsigned pixels = 0;
    for (int i = 0; i < PIXELS; ++i)
        pixels |= unsigned{block[i].a != 255} << i;
    return pixels;
}

Bitmap decompressDxt(const DxtImage& image) {
    Bitmap bitmap(image.width, image.height);
    decompressDxtRows(image, 0, bitmap);
    return bitmap;
}

void decompressDxtRows(const DxtImage& image, int top, Bitmap& strip) {
    const DxtFormat format = image.format;
    const int width = image.width, height = std::min(strip.height(), image.height - top);
    const int step = blockBytes(format);
    Block block;
    for (int y = 0; y < height && width > 0; y += DXT_BLOCK_SIDE) {
        const int rows = std::min(DXT_BLOCK_SIDE, height - y);
        const std::uint8_t* bytes = blockAt(image, 0, (top + y) / DXT_BLOCK_SIDE);
        Colour* const out = &strip.at(0, y);
        // `block` keeps the last decoded pixels for a repeat. Each row starts with a fresh decode,
        // because the picture's very first block has none before it to compare with.
        for (int x = 0; x < width; x += DXT_BLOCK_SIDE, bytes += step) {
            // Empty space and flat fills repeat one block.
            if (x == 0 || !sameBlock(bytes, bytes - step, format))
                decodeBlock(bytes, format, block);
            for (int row = 0; row < rows; ++row) {
                const Colour* from = &block[row * DXT_BLOCK_SIDE];
                if (width - x >= DXT_BLOCK_SIDE) // A copy of a fixed size is a single move.
                    std::memcpy(out + row * width + x, from, DXT_BLOCK_SIDE * sizeof(Colour));
                else
                    std::copy_n(from, width - x, out + row * width + x);
            }
        }
    }
}

} // namespace qel
