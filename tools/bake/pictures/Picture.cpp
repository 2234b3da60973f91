/*
 * Rasterises the SVG of a description and cuts it into padded rectangles for an atlas. The
 * constructor settles the picture's box and draws it; after that `paintedPart` finds what is worth
 * keeping and `cut` copies it, once for a whole picture or for each part of a tiled one. Boxes
 * count from the drawing's origin but the bitmap starts at the corner of `_box`, so both subtract
 * that corner.
 */
#include "bake/pictures/Picture.h"

#include "bake/pictures/TileDivider.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace qel::bake {
namespace {

/// With its padding a tile fills 256 pixels.
constexpr int TILE_SIDE = 256 - 2 * PADDING;
// An area in pixels, so a strip of 800 by 200 still stays in one piece.
constexpr int LARGEST_UNTILED = 400 * 400;

/// Clear pixels kept round a picture, for its edge to be filtered against even at half size.
constexpr int MARGIN = 2;

// Boxes lie on even pixels, so that the half-size textures hold the same rectangles.
int evenBelow(double value) {
    // Floor, unlike a cast alone, also rounds negative values outwards: -3 becomes -4 and not -2.
    return 2 * static_cast<int>(std::floor(value / 2));
}

int evenAbove(double value) {
    return 2 * static_cast<int>(std::ceil(value / 2));
}

Box fromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

// A left edge of 10.3 at resolution 1.5 lies at 15.45; the margin makes it 13.45 and the even
// pixel below is 12.
Box boxAround(const Rect& bounds, double resolution) {
    return fromEdges(
        evenBelow(bounds.left() * resolution - MARGIN), evenBelow(bounds.top() * resolution - MARGIN),
        evenAbove(bounds.right() * resolution + MARGIN), evenAbove(bounds.bottom() * resolution + MARGIN));
}

bool Cutting::opaque() const {
    // Of the 4 padding pixels the outer 2 are ignored. The inner 2 count, so an opaque picture
    // with see-through neighbours is not opaque here.
    constexpr int UNSAMPLED = PADDING - MARGIN;
    for (int y = UNSAMPLED; y < padded.height() - UNSAMPLED; ++y) {
        for (int x = UNSAMPLED; x < padded.width() - UNSAMPLED; ++x) {
            if (padded.at(x, y).a != 255)
                return false;
        }
    }
    return true;
}

Cutting Cutting::faded(double alpha) const {
    Cutting copy = *this;
    if (alpha == 1)
        return copy;
    for (Colour& pixel : copy.padded.pixels()) {
        // All four channels are scaled, as suits colours already multiplied by their alpha. Adding
        // 0.5 rounds to the nearest: 255 at 0.5 becomes 128.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
            *channel = static_cast<std::uint8_t>(*channel * alpha + 0.5);
    }
    return copy;
}

Picture::Picture(const LuaValue& description)
    : _resolution(description["resolution"].numberOr(RESOLUTION)), _hasArea(description["area"]) {
    const std::string svg = description["svg"].text();
    if (_hasArea) {
        const LuaValue area = description["area"];
        const auto pixels = [&](int index) {
            // The area is given in the drawing's units: 10.5 at resolution 1.5 is 15.75, which
            // becomes pixel 16.
            return static_cast<int>(std::lround(area[index].number() * _resolution));
        };
        _box = {pixels(1), pixels(2), pixels(3), pixels(4)};
    }
    try {
        if (!_hasArea)
            _box = boxAround(inkBounds(svg), _resolution);
        _pixels = rasterise(svg, _resolution, _box);
    } catch (const Error& error) {
        description.fail(error.what());
    }
}

Box Picture::paintedPart(const Box& within) const {
    // The edges start out reversed, so if no pixel is painted, left is still not below right and
    // the result is empty.
    int left = within.right(), top = within.bottom(), right = within.x, bottom = within.y;
    for (int y = within.y; y < within.bottom(); ++y) {
        for (int x = within.x; x < within.right(); ++x) {
            if (_pixels.at(x - _box.x, y - _box.y).a == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right)
        return {};
    // Works from the corner of `within`, so even pixels count from there. Paint from 10 to 21
    // grows to 8 and 24; the clamping below then keeps the margin from reaching outside `within`.
    const Box box =
        boxAround({0.0 + left - within.x, 0.0 + top - within.y, 0.0 + right - left, 0.0 + bottom - top}, 1);
    return fromEdges(within.x + std::max(box.x, 0), within.y + std::max(box.y, 0),
                     within.x + std::min(box.right(), within.width),
                     within.y + std::min(box.bottom(), within.height));
}

Cutting Picture::cut(const Box& box) const {
    Cutting cutting{box, Bitmap(box.width + 2 * PADDING, box.height + 2 * PADDING)};
    for (int y = 0; y < cutting.padded.height(); ++y) {
        // Clamping to the picture, not to the box, lets a tile's padding show its real neighbours.
        // Beyond the picture, the nearest row or column repeats.
        const int row = std::clamp(box.y - PADDING + y - _box.y, 0, _box.height - 1);
        for (int x = 0; x < cutting.padded.width(); ++x)
            cutting.padded.at(x, y) =
                _pixels.at(std::clamp(box.x - PADDING + x - _box.x, 0, _box.width - 1), row);
    }
    return cutting;
}

Cutting Picture::whole() const {
    return _hasArea ? cut(_box) : trimmed();
}

Cutting Picture::trimmed() const {
    const Box painted = paintedPart(_box);
    // A picture that paints nothing still yields a cutting, of 2 by 2 pixels.
    return cut(painted.empty() ? Box{_box.x, _box.y, 2, 2} : painted);
}

std::vector<Cutting> Picture::tiles() const {
    if (_box.width * _box.height <= LARGEST_UNTILED)
        return {whole()};

    std::vector<Cutting> tiles;
    for (int y = 0; y < _box.height; y += TILE_SIDE) {
        for (int x = 0; x < _box.width; x += TILE_SIDE) {
            // These boxes count from the bitmap's corner, so `_box` is added before `paintedPart`.
            // A width of 600 gives columns of 248, 248 and 104.
            const Box tile{x, y, std::min(TILE_SIDE, _box.width - x), std::min(TILE_SIDE, _box.height - y)};
            for (const Box& piece : divideTile(_pixels, tile, MARGIN)) {
                const Box painted =
                    paintedPart({_box.x + piece.x, _box.y + piece.y, piece.width, piece.height});
                // A large picture that is entirely clear therefore gives no tiles at all.
                if (!painted.empty())
                    tiles.push_back(cut(painted));
            }
        }
    }
    std::ranges::stable_partition(tiles, &Cutting::opaque);
    return tiles;
}

} // namespace qel::bake
