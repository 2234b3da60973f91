#pragma once

#include "game/town/graph/GraphNode.h"

#include <memory>

namespace qel {

/// One element of a route, which owns the rest. A walker heads for `node`, then moves onto
/// `node->vertTo(next->node)` and goes on with `path = std::move(path->next)`.
struct GraphPath {
    GraphNode* node;
    /// The length of the verts from the start of the search to `node`.
    double cost;
    std::unique_ptr<GraphPath> next;

    explicit GraphPath(GraphNode* node, double cost = 0) : node(node), cost(cost) {}

    /// A loop, so that a long route does not take a deep stack.
    ~GraphPath() {
        while (next)
            next = std::move(next->next);
    }
};

} // namespace qel
