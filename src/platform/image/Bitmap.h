#pragma once

#include "platform/core/Bytes.h"

#include <cstddef>

namespace qel {

/// One pixel. Its colour is premultiplied by its alpha, as everywhere outside a PNG file.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// The opaque colour 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), 255};
    }

    bool operator==(const Colour&) const = default;
};

/// A picture in memory: premultiplied pixels, row after row from the top, with no gaps.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    Colour& at(int x, int y) { return _pixels[index(x, y)]; }
    const Colour& at(int x, int y) const { return _pixels[index(x, y)]; }

    std::span<Colour> pixels() { return _pixels; }
    std::span<const Colour> pixels() const { return _pixels; }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Colour> _pixels;
};

} // namespace qel
