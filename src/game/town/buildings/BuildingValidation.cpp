/*
 * Checks a building's data from the ground up and throws at the first thing that is wrong, so a
 * failure names one fault and the checks after it do not run. The order carries weight: later
 * checks follow pointers and use indexes that earlier ones have vouched for. Nodes come before the
 * verts that point at them, verts before the nodes' own tables, and clips before the search for
 * doors inside one. The data is only read, and the sets built on the way hold borrowed pointers
 * that last no longer than the call.
 */
#include "game/town/buildings/BuildingValidation.h"

#include "game/town/buildings/BuildingRoom.h"
#include "mokto/data/MoktoValidation.h"
#include "platform/core/Require.h"

#include <algorithm>
#include <set>

namespace qel {

namespace {

/// The hauntables keep a list for each, so the count must be sane even where the graph cannot use them.
constexpr int mostRooms = 1000;

/// Within what another writer's rounding can explain.
bool agree(double stored, double derived) {
    // Relative for large values and absolute below 1: a derived 500 allows a difference of 0.0005,
    // while a derived 0.2 still allows 0.000001.
    constexpr double tolerance = 1e-6;
    // Without this test an infinite `derived` would make the allowance infinite too, and a finite
    // `stored` would pass. A NaN in `stored` needs no test of its own, as it fails the comparison
    // below.
    return std::isfinite(derived) &&
           std::abs(stored - derived) <= tolerance * std::max(1.0, std::abs(derived));
}

// Builds a second vert from the same ends and type and compares the stored measurements with it.
// Both ends are followed at once, even for the name, so the caller must have checked them first.
void validateVert(const GraphVert& vert) {
    const std::string name =
        concat("the vert from node ", vert.node1->nodeID, " to node ", vert.node2->nodeID);
    require(vert.roomID <= BuildingRoom::COUNT, name, " lies in no room");
    require(vert.type >= 0 && vert.type <= GraphVert::DOOR, name, " is of no known type");
    const GraphVert derived(vert.node1, vert.node2, vert.type);
    // The sign of the length is tested apart because the tolerance would let a tiny negative
    // through: for two ends at one point, -0.0000001 agrees with 0.
    require(agree(vert.nodeDiff.x, derived.nodeDiff.x) && agree(vert.nodeDiff.y, derived.nodeDiff.y) &&
                vert.length >= 0 && agree(vert.length, derived.length) &&
                agree(vert.lengthSquared, derived.lengthSquared),
            name, " disagrees with the positions of its ends");
}

// Compares the node's two records of its verts, the list and the lookup by neighbour. `verts`
// holds the building's own verts, and membership is tested before a vert is followed, so a stray
// pointer is reported and not read.
void validateNode(const GraphNode& node, const std::set<const GraphVert*>& verts) {
    require(node.roomID <= BuildingRoom::COUNT, "node ", node.nodeID, " lies in no room");
    require(allFinite(node.position.x, node.position.y), "node ", node.nodeID, " has no finite position");
    require(node.type != GraphNode::WINDOW || !node.verts.empty(), "node ", node.nodeID,
            " is a window with no way to it");
    for (const auto& [neighbour, vert] : node.vertLookup)
        require(verts.contains(vert) && vert->joins(&node, neighbour), "node ", node.nodeID,
                " maps a neighbour to the wrong vert");
    // The other direction: each listed vert must be the one the lookup gives for its far end. Two
    // verts between the same pair of nodes therefore fail, since the lookup can give only one of
    // them.
    for (const GraphVert* vert : node.verts)
        require(verts.contains(vert) && node.vertTo(vert->otherEnd(&node)) == vert, "node ", node.nodeID,
                " has a vert that its lookup lacks");
}

void validateGraph(const BuildingData& data) {
    std::set<int> nodeIDs;
    for (const GraphNode* node : data.nodesList) {
        require(node != nullptr, "a node is missing");
        // `insert` reports false in `second` when the id is already in the set.
        require(nodeIDs.insert(node->nodeID).second, "two nodes have the id ", node->nodeID);
    }
    // Built after the loop above, so it holds no null. A vert with a null end is thereby rejected
    // by the membership test below.
    const std::set<const GraphNode*> nodes(data.nodesList.begin(), data.nodesList.end());
    for (const GraphVert* vert : data.vertsList) {
        require(vert && nodes.contains(vert->node1) && nodes.contains(vert->node2),
                "a vert does not join two of the building's nodes");
        validateVert(*vert);
    }
    const std::set<const GraphVert*> verts(data.vertsList.begin(), data.vertsList.end());
    for (const GraphNode* node : data.nodesList)
        validateNode(*node, verts);
    // Looks from the vert's side, which catches a vert that neither of its nodes lists. The node
    // checks alone would miss it, as they start from what the nodes know.
    for (const GraphVert* vert : data.vertsList)
        require(vert->node1->vertTo(vert->node2) == vert && vert->node2->vertTo(vert->node1) == vert,
                "nodes ", vert->node1->nodeID, " and ", vert->node2->nodeID,
                " do not know of the vert between them");
}

// Matches door verts to layers by name. It indexes the clip's libraries without checks of its own,
// so it must run after the clips have been validated. Without a doors clip, door verts are
// accepted as they are.
void validateDoors(const BuildingData& data) {
    if (!data.doorsData)
        return;
    const MoktoClip& clip = *data.doorsData;
    std::set<std::string_view> doors;
    for (const MoktoLayer& layer : clip.timelineLibrary[clip.root.libraryID].frames[1].layers)
        if (layer.referencable)
            doors.insert(clip.pathLibrary[layer.pathID]);
    for (const GraphVert* vert : data.vertsList)
        if (vert->type == GraphVert::DOOR)
            require(doors.contains(vert->doorName()), "doorsData lacks \"", vert->doorName(), '"');
}

/// The solver works in single precision, and gives up on bodies far beyond the size of any building.
bool withinReach(std::initializer_list<double> numbers) {
    constexpr double REACH = 20000;
    // Written as "within" and not as "not beyond" so that NaN fails as well, because each
    // comparison with NaN is false. Exactly 20000 or -20000 still passes.
    return std::ranges::all_of(numbers, [](double number) { return std::abs(number) <= REACH; });
}

void validateGroup(const PhysicsGroup& group) {
    const auto isSound = [](const PhysicsBox& box) {
        return withinReach({box.x, box.y, box.w, box.h, box.r});
    };
    // A group without boxes passes, as `all_of` holds for an empty list; its own position is still
    // tested.
    require(withinReach({group.x, group.y}) && std::ranges::all_of(group.boxes, isSound), "physics group ",
            group.id, " has a number that is not finite, or absurdly large");
}

// `kind` must be an element of `data.hauntables`, since the test for a unique id counts the kind
// itself and expects exactly 1.
void validateKind(const HauntableData& kind, const BuildingData& data) {
    const std::string name = concat("hauntable ", kind.hauntableID);
    require(kind.hauntableID >= 1 && kind.hauntableID <= HauntableData::MAX_ID, name,
            " has an id out of range");
    require(std::ranges::count(data.hauntables, kind.hauntableID, &HauntableData::hauntableID) == 1, name,
            " is there twice");
    require(kind.moktoClip != nullptr, name, " has no animation");
    // Groups belong to a kind by id. With 3 instances, 2 groups of that id fail, while 4 pass:
    // spare groups do no harm here.
    require(kind.instances >= 0 && kind.instances <= std::ranges::count(data.physicsHauntableList,
                                                                        kind.hauntableID, &PhysicsGroup::id),
            name, " lacks a physics group for each instance");
    require(kind.moveType >= HauntableData::MOVE_NONE && kind.moveType <= HauntableData::MOVE_SWING, name,
            " moves in no known way");
    require(allFinite(kind.unhauntedCenter.x, kind.unhauntedCenter.y, kind.moveStrength), name,
            " has a number that is not finite");
    require(std::ssize(kind.powers) <= HauntableData::MAX_POWERS, name, " has too many powers");
    for (const HauntPower& power : kind.powers) {
        // Power ids start at 1, so 0 is refused, and the highest one allowed equals the largest
        // number of powers.
        require(power.powerID >= 1 && power.powerID <= HauntableData::MAX_POWERS, name,
                " has a power id out of range");
        require(allFinite(power.level, power.strength, power.volume), name,
                " has a power with a number that is not finite");
    }
}

} // namespace

void validateBuildingData(const BuildingData& data) {
    // No rooms at all is accepted; the rooms clip is required even then.
    require(data.rooms >= 0 && data.rooms <= mostRooms, "the number of rooms is out of range");
    require(data.roomsData != nullptr, "roomsData is missing");
    validateGraph(data);

    validateGroup(data.physicsWalls);
    for (const PhysicsGroup& group : data.physicsHauntableList) {
        validateGroup(group);
        // Both ends are included: with `rooms` at 5, a body may name rooms 0 to 5, and 6 is
        // refused. The walls are one group for the building and their room is not looked at.
        require(group.room >= 0 && group.room <= data.rooms, "a body of hauntable ", group.id,
                " lies in no room");
    }
    for (const HauntableData& kind : data.hauntables)
        validateKind(kind, data);

    // An error from a clip is thrown on with the clip's name attached, since `validateClip` is
    // given only the clip and cannot tell which one it was.
    data.forEachClip([](std::string_view name, const MoktoClip& clip) {
        try {
            validateClip(clip);
        } catch (const Error& error) {
            throw error.inFile(name);
        }
    });
    validateDoors(data);
}

} // namespace qel
