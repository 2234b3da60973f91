#pragma once

#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/GraphPath.h"

namespace qel {

struct BuildingData;

/// A building's navigation graph, on which people and walking animals find their way. It is a view of
/// the building's data, which must outlive it.
class Graph {
public:
    /// Sorts the nodes and verts into `rooms`, which are the rooms 1 to 10 in order.
    Graph(const BuildingData& buildingData, std::span<BuildingRoom> rooms);

    std::span<GraphNode* const> nodesList;
    std::span<GraphVert* const> vertsList;
    /// The verts outside the rooms, by which people leave.
    std::vector<GraphVert*> exitVerts;

    /// The first window, not the nearest, that is less than `dist` away; or null.
    GraphNode* getNearbyWindow(Vector2D pos, double dist) const;

    /// A route whose first node is an end of the current vert and whose last step is along the goal's
    /// vert. Null when the two are not connected.
    std::unique_ptr<GraphPath> findPathPos(const GraphPos& current, const GraphPos& goal) const;

    /// A cheapest route, `start` included; of several, the one found first. Null when there is none.
    std::unique_ptr<GraphPath> findPathNodes(GraphNode* start, const GraphNode* goal) const;
};

} // namespace qel
