/*
 * Half-open integer rectangles, so two boxes that meet at an edge have no pixel in common.
 */
#pragma once

#include <algorithm>

namespace qel {

/// Whole pixels; `right` and `bottom` are just outside.
struct PixelBox {
    int left, top, right, bottom;

    bool empty() const { return left >= right || top >= bottom; }
    int area() const { return (right - left) * (bottom - top); }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    // Boxes that do not meet give one whose sides are crossed; ask `empty` before relying on its
    // `area`.
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelBox&) const = default;
};

} // namespace qel
