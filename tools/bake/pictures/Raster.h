#pragma once

#include "platform/core/Geometry.h"
#include "platform/image/Bitmap.h"

#include <string>

namespace qel::bake {

/// Pixels to a unit of a drawing, unless a picture asks for another resolution.
inline constexpr double RESOLUTION = 1.5;

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
};

/// The box round all that the fragments paint, outlines included, in their own units.
/// A straight line stretches this box to the origin, so it can be too large but never too small.
Rect inkBounds(const std::string& fragments);

/// The same box, cut down to what is painted where a straight line stretched it: slower, as it paints the
/// fragments once, coarsely.
Rect tightInkBounds(const std::string& fragments);

/// The exact box round the fragments' shapes, without their outlines.
Rect shapeBounds(const std::string& fragments);

/// Paints the fragments with `resolution` pixels to a unit and answers the pixels within `box`.
Bitmap rasterise(const std::string& fragments, double resolution, const Box& box);

/// Whether a font family is installed. Text in one that is not would be drawn in another, without a word.
bool hasFont(const std::string& family);

} // namespace qel::bake
