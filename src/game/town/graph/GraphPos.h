#pragma once

#include "framework/maths/Vector2D.h"

namespace qel {

struct GraphVert;

/// A place on the navigation graph. One without a vert is empty.
struct GraphPos {
    GraphVert* vert = nullptr;
    /// Along the vert, from its `node1`.
    double dist = 0;

    /// The position must not be empty.
    Vector2D getVector2D() const;
};

} // namespace qel
