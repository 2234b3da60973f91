#pragma once

namespace qel {

/// One rectangle of a body: from (0, 0) to (w, h), turned clockwise by `r` radians about (0, 0), then
/// moved by (x, y) from its group's origin.
struct PhysicsBox {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double r = 0;
};

} // namespace qel
