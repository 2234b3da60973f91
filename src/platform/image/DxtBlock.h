#pragma once

#include "platform/image/Dxt.h"

// What the encoder and the decoder share. A DXT5 block is 8 bytes of alpha and then 8 of colour; a DXT1
// block is the colour alone. Each half holds two end values and, for every pixel, an index into a palette
// that lies between them.
namespace qel::dxt {

inline constexpr int PIXELS = DXT_BLOCK_SIDE * DXT_BLOCK_SIDE;
inline constexpr int HALF_BYTES = 8;

/// Of the red, green and blue of an end colour.
inline constexpr std::array<int, 3> CHANNEL_BITS{5, 6, 5};

using Block = std::array<Colour, PIXELS>;

constexpr int blockBytes(DxtFormat format) {
    return format == DxtFormat::Dxt1 ? HALF_BYTES : 2 * HALF_BYTES;
}

/// A channel of an end colour, in 8 bits.
constexpr int widened(int value, int bits) {
    return value << (8 - bits) | value >> (2 * bits - 8);
}

/// One channel of the four colours of a block.
constexpr std::array<int, 4> channelPalette(int first, int second) {
    return {first, second, (2 * first + second) / 3, (first + 2 * second) / 3};
}

/// Falling ends give eight steps; others give six, and 0 and 255.
constexpr std::array<int, 8> alphaPalette(int first, int second) {
    std::array<int, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    if (first > second) {
        for (int i = 1; i < 7; ++i)
            palette[1 + i] = (first * (7 - i) + second * i) / 7;
    } else {
        for (int i = 1; i < 5; ++i)
            palette[1 + i] = (first * (5 - i) + second * i) / 5;
    }
    return palette;
}

} // namespace qel::dxt
