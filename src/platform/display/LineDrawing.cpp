/*
 * Records lines with the pen's style at the time, and draws each as a tinted white quad stretched
 * along it.
 */
#include "platform/display/LineDrawing.h"

#include <algorithm>

namespace qel {

void LineDrawing::lineStyle(double thickness, std::uint32_t colour) {
    _pen.thickness = thickness;
    _pen.colour = Colour::rgb(colour);
}

void LineDrawing::lineTo(double x, double y) {
    // Starts where the last line or moveTo ended.
    _pen.from = _pen.to;
    _pen.to = {x, y};
    _lines.push_back(_pen);
}

Rect LineDrawing::bounds(const Matrix& fromLocal) const {
    const auto spot = [&](Point point) { return boxAround({point.x, point.y}, fromLocal); };
    Rect all = spot(_lines.empty() ? Point{} : _lines.front().from);
    for (const Line& line : _lines)
        all = unite(all, unite(spot(line.from), spot(line.to)));
    return all;
}

void LineDrawing::drawContents(QuadSink& sink, const Matrix& transform, float alpha) const {
    // One mean scale for uneven stretching: 2 across and 8 down give 4.
    const double scale = std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    Quad quad = _ink->quad(1, 1, {0, 0, 1, 1});
    for (const Line& line : _lines) {
        const Point from = transform.apply(line.from), to = transform.apply(line.to);
        const Point along{to.x - from.x, to.y - from.y};
        // Without a length there is no direction, and the division below would be by zero.
        if (along == Point{})
            continue;
        const double widthPerLength = std::max(1.0, line.thickness * scale) / std::hypot(along.x, along.y);
        const Point across{-along.y * widthPerLength, along.x * widthPerLength};
        quad.tint = line.colour;
        // Starts half the width back, which centres the quad on the line.
        sink.add(quad, {along.x, along.y, across.x, across.y, from.x - across.x / 2, from.y - across.y / 2},
                 alpha);
    }
}

} // namespace qel
