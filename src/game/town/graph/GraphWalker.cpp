/*
 * Moves a walker along a planned route, one step per call. `setTarget` picks the route and the
 * first direction, `stride` moves the walker along the line of its vert, and `followRoute` carries
 * what goes past the end onto the next verts. `walk` needs a current vert even when there is no
 * target.
 */
#include "game/town/graph/GraphWalker.h"

#include "game/town/graph/Graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qel {
namespace {

constexpr double DRAG = 0.9;
constexpr double ARRIVAL_DISTANCE = 20;

} // namespace

double GraphWalker::distanceToTarget() const {
    if (_targetGraphPos.vert != currentGraphPos.vert)
        return std::numeric_limits<double>::max();
    return _targetGraphPos.dist - currentGraphPos.dist;
}

void GraphWalker::setTarget(const Graph& graph, GraphPos target) {
    clearTarget();
    if (!target.vert)
        return;
    target.dist = std::clamp(target.dist, 0.0, target.vert->length);

    if (target.vert == currentGraphPos.vert) {
        direction = currentGraphPos.dist < target.dist ? 1 : -1;
    } else {
        _targetPath = graph.findPathPos(currentGraphPos, target);
        if (!_targetPath)
            return;
        // The route starts at an end of the current vert, so a node other than `node2` means
        // `node1`.
        direction = _targetPath->node == currentGraphPos.vert->node2 ? 1 : -1;
    }
    _targetGraphPos = target;
}

void GraphWalker::clearTarget() {
    _targetGraphPos = {};
    _targetPath = nullptr;
}

void GraphWalker::stride(double acceleration) {
    // Under a steady acceleration the speed settles at nine times that value.
    speed = (speed + acceleration) * DRAG;
    currentGraphPos.dist += speed * direction;
    travelled += speed;
}

bool GraphWalker::walk(double acceleration) {
    if (hasTarget())
        stride(acceleration);
    followRoute();

    auto& [vert, dist] = currentGraphPos;
    if (dist < 0 || dist > vert->length) {
        const double end = std::clamp(dist, 0.0, vert->length);
        // The route could not use this excess, so it is taken back from the distance that `stride`
        // counted.
        travelled -= std::abs(dist - end);
        dist = end;
        speed = 0;
    }

    // Without a target the distance is the largest double, so this returns false.
    if ((_targetPath && _targetPath->next) || std::abs(distanceToTarget()) >= ARRIVAL_DISTANCE)
        return false;
    clearTarget();
    speed = 0;
    return true;
}

void GraphWalker::followRoute() {
    auto& [vert, dist] = currentGraphPos;
    // A loop, because one stride can cross several short verts, and a teleport is always passed at
    // once.
    while (_targetPath && _targetPath->next && (dist < 0 || dist > vert->length)) {
        const double overshoot = dist < 0 ? -dist : dist - vert->length;
        vert = _targetPath->node->vertTo(_targetPath->next->node);
        _targetPath = std::move(_targetPath->next);

        const bool forwards = _targetPath->node == vert->node2;
        direction = forwards ? 1 : -1;
        // An overshoot of 3 onto a vert of 40 entered at `node2` gives 37.
        dist = forwards ? overshoot : vert->length - overshoot;
    }
}

} // namespace qel
