#pragma once

#include "bake/core/LuaValue.h"
#include "bake/pictures/Raster.h"

#include <optional>
#include <vector>

namespace qel::bake {

/// The ring of pixels kept round each picture of an atlas: one compression block, so no block is shared.
inline constexpr int PADDING = 4;

/// A rectangle cut from a picture, ready for an atlas.
struct Cutting {
    /// Where it lies among the picture's pixels, which count from the origin of the drawing.
    Box box;
    /// Its pixels with `PADDING` more on every side: the true neighbours where the picture has them, and
    /// else its edge repeated, so that filtering shows neither a seam nor another picture.
    Bitmap padded;

    bool opaque() const;
    /// The same pixels seen through, with `alpha` from 0 to 1.
    Cutting faded(double alpha) const;
};

/// A picture of a script, rasterised: { svg = fragments, resolution = 1.5, area = { x, y, width, height } }.
/// Without an area it reaches as far as it paints.
class Picture {
public:
    explicit Picture(const LuaValue& description);

    double resolution() const { return _resolution; }
    const Box& box() const { return _box; }

    /// In one piece: all of its area if it has one, and else without the empty margin.
    Cutting whole() const;

    /// In one piece, without the empty margin.
    Cutting trimmed() const;

    /// A big picture in tiles, divided and trimmed to leave out what is empty, the opaque ones first so that
    /// they are drawn in one batch. A small one is its only tile.
    std::vector<Cutting> tiles() const;

private:
    Box paintedPart(const Box& within) const;
    Cutting cut(const Box& box) const;

    double _resolution;
    bool _hasArea;
    Box _box;
    Bitmap _pixels;
};

/// The pixels that a picture without an area is given, from its ink bounds.
Box boxAround(const Rect& bounds, double resolution);

} // namespace qel::bake
