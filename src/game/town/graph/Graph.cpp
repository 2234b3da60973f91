/*
 * Sorts a building's nodes and verts into its rooms and finds cheapest routes over them. A route
 * between two places on verts is searched between their nearer end nodes, then its ends are
 * trimmed or extended to fit the verts. The search links its steps backwards, and they become an
 * owning forward list only once the goal is reached.
 */
#include "game/town/graph/Graph.h"

#include "game/town/buildings/BuildingData.h"

#include <algorithm>
#include <deque>

namespace qel {

namespace {

/// One way that the search has found to a node.
struct Reached {
    GraphNode* node;
    double cost;
    const Reached* prev;
};

// Follows the back links from the goal and puts each element in front of the last, so links C, B,
// A give the route A, B, C.
std::unique_ptr<GraphPath> routeTo(const Reached* end) {
    std::unique_ptr<GraphPath> head;
    for (const Reached* step = end; step; step = step->prev) {
        auto element = std::make_unique<GraphPath>(step->node, step->cost);
        element->next = std::move(head);
        head = std::move(element);
    }
    return head;
}

GraphNode* nearerEnd(const GraphPos& position) {
    return position.dist <= position.vert->length / 2 ? position.vert->node1 : position.vert->node2;
}

bool leadsAlong(const GraphPath& element, const GraphVert& vert) {
    return element.next && vert.joins(element.node, element.next->node);
}

} // namespace

Graph::Graph(const BuildingData& buildingData, std::span<BuildingRoom> rooms)
    : nodesList(buildingData.nodesList), vertsList(buildingData.vertsList) {
    for (GraphNode* node : nodesList) {
        if (node->roomID > 0) {
            // Room IDs count from 1, so `rooms` needs an entry for the highest ID in the data. One
            // isolated node marks the whole room.
            BuildingRoom& room = rooms[node->roomID - 1];
            room.nodes.push_back(node);
            room.isolated |= node->isolated;
        }
    }
    for (GraphVert* vert : vertsList) {
        if (vert->roomID > 0) {
            BuildingRoom& room = rooms[vert->roomID - 1];
            room.verts.push_back(vert);
            room.isolated |= vert->isolated;
        } else if (vert->roomID == 0) {
            // Verts between two rooms have -1 and go into no list.
            exitVerts.push_back(vert);
        }
    }
}

GraphNode* Graph::getNearbyWindow(Vector2D pos, double dist) const {
    for (GraphNode* node : nodesList)
        if (node->type == GraphNode::WINDOW && node->position.subtract(pos).lengthSqr() < dist * dist)
            return node;
    return nullptr;
}

std::unique_ptr<GraphPath> Graph::findPathPos(const GraphPos& current, const GraphPos& goal) const {
    if (!current.vert || !goal.vert)
        return nullptr;
    auto head = findPathNodes(nearerEnd(current), nearerEnd(goal));
    if (!head)
        return nullptr;

    // The walker is on this vert already, and need not go back to its nearer end first.
    if (leadsAlong(*head, *current.vert))
        head = std::move(head->next);

    GraphPath* element = head.get();
    // Stops at the last element but one, or at the only one, to see whether the final step already
    // runs along the goal's vert.
    while (element->next && element->next->next)
        element = element->next.get();
    if (!leadsAlong(*element, *goal.vert)) {
        if (element->next)
            element = element->next.get();
        element->next = std::make_unique<GraphPath>(goal.vert->otherEnd(element->node));
    }
    return head;
}

// A building has tens of nodes, so plain lists do, and their order settles ties.
std::unique_ptr<GraphPath> Graph::findPathNodes(GraphNode* start, const GraphNode* goal) const {
    std::vector<Reached> open{{start, 0, nullptr}};
    // Steps point to their predecessors in here. A deque keeps those addresses valid as it grows
    // at the end; a vector would not.
    std::deque<Reached> closed;
    while (!open.empty()) {
        // The goal counts only when taken out here, not when first seen: a direct vert of 10 still
        // loses to two verts of 4.
        const auto cheapest = std::ranges::min_element(open, {}, &Reached::cost);
        const Reached& from = closed.emplace_back(*cheapest);
        open.erase(cheapest);
        if (from.node == goal)
            return routeTo(&from);

        for (const GraphVert* vert : from.node->verts) {
            const Reached step{vert->otherEnd(from.node), from.cost + vert->length, &from};
            // No length is negative, so there is never a cheaper way to a closed node.
            if (std::ranges::find(closed, step.node, &Reached::node) != closed.end())
                continue;
            if (const auto rival = std::ranges::find(open, step.node, &Reached::node); rival != open.end()) {
                if (rival->cost <= step.cost)
                    continue;
                open.erase(rival);
            }
            open.push_back(step);
        }
    }
    return nullptr;
}

} // namespace qel
