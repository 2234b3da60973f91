#include "platform/image/Dxt.h"

#include <squish.h>

#include <algorithm>
#include <optional>

namespace qel {
namespace {

using Block = std::array<Colour, 16>;

int blocksFor(int pixels) {
    return (pixels + DXT_BLOCK_SIDE - 1) / DXT_BLOCK_SIDE;
}

std::size_t blockBytes(DxtFormat format) {
    return format == DxtFormat::Dxt1 ? 8 : 16;
}

std::uint64_t littleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

std::uint8_t mix(int first, int second, int firstShare, int secondShare) {
    return static_cast<std::uint8_t>((first * firstShare + second * secondShare) /
                                     (firstShare + secondShare));
}

Colour mix(Colour first, Colour second, int firstShare, int secondShare) {
    return {mix(first.r, second.r, firstShare, secondShare), mix(first.g, second.g, firstShare, secondShare),
            mix(first.b, second.b, firstShare, secondShare), 255};
}

Colour from565(std::uint64_t packed) {
    const auto r = packed >> 11, g = packed >> 5 & 63, b = packed & 31;
    return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
            static_cast<std::uint8_t>(b << 3 | b >> 2), 255};
}

// Decoded here because libsquish takes several times as long, and the player waits for it.
void decodeColours(const std::uint8_t* bytes, DxtFormat format, Block& block) {
    const auto first = littleEndian(bytes, 2), second = littleEndian(bytes + 2, 2);
    Colour palette[4] = {from565(first), from565(second)};
    if (first > second || format == DxtFormat::Dxt5) {
        palette[2] = mix(palette[0], palette[1], 2, 1);
        palette[3] = mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = mix(palette[0], palette[1], 1, 1);
    }
    auto indices = littleEndian(bytes + 4, 4);
    for (Colour& pixel : block) {
        pixel = palette[indices & 3];
        indices >>= 2;
    }
}

void decodeAlphas(const std::uint8_t* bytes, Block& block) {
    std::uint8_t palette[8] = {bytes[0], bytes[1], 0, 0, 0, 0, 0, 255};
    if (bytes[0] > bytes[1]) {
        for (int i = 1; i < 7; ++i)
            palette[1 + i] = mix(bytes[0], bytes[1], 7 - i, i);
    } else {
        for (int i = 1; i < 5; ++i)
            palette[1 + i] = mix(bytes[0], bytes[1], 5 - i, i);
    }
    auto indices = littleEndian(bytes + 2, 6);
    for (Colour& pixel : block) {
        pixel.a = palette[indices & 7];
        indices >>= 3;
    }
}

/// A block that hangs over the picture's edge repeats the last pixels.
Block blockAt(const Bitmap& bitmap, int left, int top) {
    Block block;
    for (int i = 0; i < std::ssize(block); ++i)
        block[i] = bitmap.at(std::min(left + i % DXT_BLOCK_SIDE, bitmap.width() - 1),
                             std::min(top + i / DXT_BLOCK_SIDE, bitmap.height() - 1));
    return block;
}

} // namespace

std::size_t dxtByteCount(int width, int height, DxtFormat format) {
    return blockBytes(format) * blocksFor(width) * blocksFor(height);
}

DxtImage compressDxt(const Bitmap& bitmap, DxtFormat format, DxtQuality quality) {
    return {bitmap.width(), bitmap.height(), format,
            compressDxtRows(bitmap, 0, bitmap.height(), format, quality)};
}

// Block by block, because libsquish's whole-picture call starts threads of its own.
Bytes compressDxtRows(const Bitmap& bitmap, int top, int bottom, DxtFormat format, DxtQuality quality) {
    const int flags = (format == DxtFormat::Dxt1 ? squish::kDxt1 : squish::kDxt5) |
                      (quality == DxtQuality::Fast ? squish::kColourRangeFit : squish::kColourClusterFit);
    bottom = std::min(bottom, bitmap.height());

    Bytes blocks;
    blocks.reserve(dxtByteCount(bitmap.width(), std::max(0, bottom - top), format));
    std::optional<Block> previous;
    std::uint8_t encoded[16];
    for (int y = top; y < bottom; y += DXT_BLOCK_SIDE) {
        for (int x = 0; x < bitmap.width(); x += DXT_BLOCK_SIDE) {
            const Block block = blockAt(bitmap, x, y);
            if (block != previous) // Empty space and flat fills repeat one block.
                squish::Compress(reinterpret_cast<const squish::u8*>(block.data()), encoded, flags);
            previous = block;
            blocks.insert(blocks.end(), encoded, encoded + blockBytes(format));
        }
    }
    return blocks;
}

Block decompressDxtBlock(const DxtImage& image, int column, int row) {
    const std::uint8_t* bytes =
        &image.blocks[blockBytes(image.format) * (row * blocksFor(image.width) + column)];
    Block block;
    if (image.format == DxtFormat::Dxt1) {
        decodeColours(bytes, image.format, block);
    } else {
        decodeColours(bytes + 8, image.format, block);
        decodeAlphas(bytes, block);
    }
    return block;
}

Bitmap decompressDxt(const DxtImage& image) {
    return decompressDxtRows(image, 0, image.height);
}

Bitmap decompressDxtRows(const DxtImage& image, int top, int bottom) {
    Bitmap strip(image.width, std::min(bottom, image.height) - top);
    for (int y = 0; y < strip.height(); y += DXT_BLOCK_SIDE) {
        const int rows = std::min(DXT_BLOCK_SIDE, strip.height() - y);
        for (int x = 0; x < strip.width(); x += DXT_BLOCK_SIDE) {
            const Block block = decompressDxtBlock(image, x / DXT_BLOCK_SIDE, (top + y) / DXT_BLOCK_SIDE);
            const int columns = std::min(DXT_BLOCK_SIDE, strip.width() - x);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    strip.at(x + column, y + row) = block[row * DXT_BLOCK_SIDE + column];
        }
    }
    return strip;
}

} // namespace qel
