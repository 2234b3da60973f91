#pragma once

#include "game/town/graph/GraphVert.h"

namespace qel {

/// One room of a building, with its share of the navigation graph.
struct BuildingRoom {
    /// Every building has the rooms 1 to this, used or not.
    static constexpr int COUNT = 10;

    int roomID;
    std::vector<GraphNode*> nodes;
    std::vector<GraphVert*> verts;
    /// People never choose it as a destination.
    bool isolated = false;

    explicit BuildingRoom(int id) : roomID(id) {}

    /// A building's rooms, in order and still empty.
    static std::vector<BuildingRoom> makeAll() {
        std::vector<BuildingRoom> rooms;
        for (int id = 1; id <= COUNT; ++id)
            rooms.emplace_back(id);
        return rooms;
    }
};

} // namespace qel
