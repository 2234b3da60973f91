#pragma once

#include "framework/maths/Vector2D.h"

#include <utility>
#include <vector>

namespace qel {

struct GraphVert;

/// A point of a building's navigation graph. The building's data owns all nodes and verts.
struct GraphNode {
    static constexpr int NODE = 1;
    /// A window that people can jump from.
    static constexpr int WINDOW = 2;

    int nodeID = 0;
    /// 0 or below outside every room.
    int roomID = 0;
    int type = NODE;
    Vector2D position;
    std::vector<GraphNode*> connections;
    /// Every vert that ends here, in the order that the path search tries them.
    std::vector<GraphVert*> verts;
    /// Each neighbour with the vert that leads to it; read through `vertTo`.
    std::vector<std::pair<GraphNode*, GraphVert*>> vertLookup;
    /// People are never placed in or sent to this node's room.
    bool isolated = false;

    /// Null for a node that is not a neighbour.
    GraphVert* vertTo(const GraphNode* neighbour) const {
        for (const auto& [node, vert] : vertLookup)
            if (node == neighbour)
                return vert;
        return nullptr;
    }
};

} // namespace qel
