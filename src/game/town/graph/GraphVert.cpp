/*
 * Converts between distances along verts and points in the building, and picks places on a list of
 * verts, either nearest to a point or at random. The random picks weigh each vert by its length,
 * and the rectangle version simply repeats them. A teleport has no length, so all its places fall
 * on its first node.
 */
#include "game/town/graph/GraphVert.h"

#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <limits>

namespace qel {

namespace {

constexpr int redrawsForRect = 100;

} // namespace

Vector2D GraphPos::getVector2D() const {
    return vert->getVector2D(dist);
}

GraphVert::GraphVert(GraphNode* from, GraphNode* to, int vertType)
    : node1(from), node2(to), nodeDiff(to->position.subtract(from->position)), length(nodeDiff.length()),
      lengthSquared(length * length), type(vertType),
      roomID(from->roomID == to->roomID ? from->roomID : BETWEEN_ROOMS) {
    // Must come after `lengthSquared` is taken from it: a teleport is free to cross but keeps its
    // squared distance.
    if (type == TELEPORT)
        length = 0;
}

std::string GraphVert::doorName() const {
    return concat("door_", node1->nodeID, "_", node2->nodeID);
}

Vector2D GraphVert::getVector2D(double p) const {
    return length > 0 ? Vector2D::interpolate(node1->position, node2->position, p / length) : node1->position;
}

double GraphVert::getClosestPosition(Vector2D pos) const {
    // Avoids dividing by zero when both ends coincide. A teleport gets past this, but the final
    // multiplication by its length gives 0.
    if (lengthSquared == 0)
        return 0;
    // Projects `pos` onto the vert: from (0, 0) to (10, 0), the point (4, 3) gives 40 / 100 of the
    // length, so 4.
    return std::clamp(pos.subtract(node1->position).dotProduct(nodeDiff) / lengthSquared, 0.0, 1.0) * length;
}

GraphPos GraphVert::getNearestPosition(std::span<GraphVert* const> verts, Vector2D pos) {
    GraphPos nearest;
    double nearestDistanceSqr = std::numeric_limits<double>::infinity();
    for (GraphVert* vert : verts) {
        if (vert->length == 0)
            continue;
        const GraphPos candidate{vert, vert->getClosestPosition(pos)};
        const double distanceSqr = candidate.getVector2D().subtract(pos).lengthSqr();
        if (distanceSqr < nearestDistanceSqr) {
            nearest = candidate;
            nearestDistanceSqr = distanceSqr;
        }
    }
    return nearest;
}

GraphPos GraphVert::getRandomPosition(std::span<GraphVert* const> verts) {
    if (verts.empty())
        return {};
    double total = 0;
    for (const GraphVert* vert : verts)
        total += vert->length;
    // For lengths 10 and 30, a draw of 0.5 gives 20; the first vert uses up 10, so the place is 10
    // along the second.
    double left = Random::next() * total;
    for (GraphVert* vert : verts) {
        if (left <= vert->length)
            return {vert, left};
        left -= vert->length;
    }
    // Rounding can leave a sliver beyond the last vert.
    return {verts.back(), verts.back()->length};
}

GraphPos GraphVert::getRandomPositionInRect(std::span<GraphVert* const> verts, const Rect& rect) {
    GraphPos position = getRandomPosition(verts);
    // The check for a vert comes first because an empty position has no point. The last redraw is
    // returned untested.
    for (int redraw = 0; position.vert && redraw < redrawsForRect; ++redraw) {
        const Vector2D point = position.getVector2D();
        if (rect.contains(point.x, point.y))
            break;
        position = getRandomPosition(verts);
    }
    return position;
}

} // namespace qel
