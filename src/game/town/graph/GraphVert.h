#pragma once

#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphPos.h"

namespace qel {

/// An edge of a building's navigation graph. Distances along it are measured from `node1`.
struct GraphVert {
    static constexpr int FLOOR = 1;
    static constexpr int STAIRS_FRONT = 2;
    static constexpr int STAIRS_BACK = 3;
    static constexpr int LADDER = 4;
    static constexpr int TELEPORT = 5;
    static constexpr int DOOR = 6;

    static constexpr int BETWEEN_ROOMS = -1;

    GraphNode* node1 = nullptr;
    GraphNode* node2 = nullptr;
    /// From `node1` to `node2`.
    Vector2D nodeDiff;
    /// Also the cost of walking it: 0 for a teleport.
    double length = 0;
    /// Of the distance between the ends, for a teleport too.
    double lengthSquared = 0;
    int type = 0;
    /// The room of both ends, or `BETWEEN_ROOMS`; 0 for an exit, outside the rooms.
    int roomID = 0;
    /// People are never placed on or sent to this vert, nor sent to its room.
    bool isolated = false;

    GraphVert() = default;
    /// Works out the other fields. It does not enter itself in the nodes: `BuildingData::addVert` does.
    GraphVert(GraphNode* from, GraphNode* to, int vertType);

    /// `node2` for `node1`, and `node1` for any other.
    GraphNode* otherEnd(const GraphNode* node) const { return node == node1 ? node2 : node1; }

    /// Whether these are its two ends, in either order.
    bool joins(const GraphNode* a, const GraphNode* b) const {
        return (a == node1 && b == node2) || (a == node2 && b == node1);
    }

    /// The name of its door in the doors clip.
    std::string doorName() const;

    /// The point at distance `p`. A vert of no length is all at its first node.
    Vector2D getVector2D(double p) const;

    /// The distance along the vert of its point closest to `pos`.
    double getClosestPosition(Vector2D pos) const;

    /// The earlier vert wins a tie, and one of no length never wins. Empty when there is none.
    static GraphPos getNearestPosition(std::span<GraphVert* const> verts, Vector2D pos);

    /// Uniform over the verts' total length. Empty when there are no verts.
    static GraphPos getRandomPosition(std::span<GraphVert* const> verts);

    /// The first of 101 random positions that lies in the rectangle, or else the last of them.
    static GraphPos getRandomPositionInRect(std::span<GraphVert* const> verts, const Rect& rect);
};

} // namespace qel
