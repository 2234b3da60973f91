#pragma once

#include "bake/core/Script.h"

namespace qel::bake {

/// A script that can also read and measure drawings. content/lib/svg.lua wraps what it adds:
/// `readSource(path)`, `parseDrawing(svg, name, style)`, `middleOf(fragments)`, which answers x and y,
/// and `inkBounds(fragments)`, which answers x, y, width and height.
class DrawingScript : public Script {
public:
    explicit DrawingScript(JobContext& context);
};

} // namespace qel::bake
