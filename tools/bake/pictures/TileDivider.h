#pragma once

#include "bake/pictures/Raster.h"

#include <vector>

namespace qel::bake {

/// Divides `tile`, a part of `pixels`, into the rectangles that cost least to keep and to draw. Empty
/// stretches are left out, and opaque ones are kept apart: they need no blending, and hide what is behind
/// them. A pixel counts as empty or opaque only if all within `margin` of it are so too.
std::vector<Box> divideTile(const Bitmap& pixels, const Box& tile, int margin);

} // namespace qel::bake
