#pragma once

#include "game/town/graph/GraphPath.h"
#include "game/town/graph/GraphPos.h"

#include <memory>

namespace qel {

class Graph;

/// Something that walks a building's graph, a person or a rat: where it stands, where it is going, and
/// the route between the two.
class GraphWalker {
public:
    bool hasTarget() const { return _targetGraphPos.vert != nullptr; }
    const GraphPos& targetGraphPos() const { return _targetGraphPos; }

    /// Signed, along the current edge; the largest double while the target lies on another.
    double distanceToTarget() const;

    /// Plans the route and turns towards it. A target without an edge, or one that cannot be reached,
    /// leaves the walker without a target.
    void setTarget(const Graph& graph, GraphPos target);
    void clearTarget();

    /// Gains speed, loses a little to drag and moves on along the line of the current edge, even past its
    /// end.
    void stride(double acceleration);

    /// One step along the route. True when it reached the target, which is then cleared.
    bool walk(double acceleration);

    GraphPos currentGraphPos;
    double speed = 0;
    double direction = 1; ///< +1 towards the edge's second node, -1 towards its first
    /// How far it has gone along the graph, all told. Its speed can say more than it moves: a person
    /// running for a window keeps its run-up speed even once it has stopped.
    double travelled = 0;

private:
    void followRoute();

    GraphPos _targetGraphPos;
    std::unique_ptr<GraphPath>
        _targetPath; ///< from the node it is heading for; null if it need not leave its edge
};

} // namespace qel
