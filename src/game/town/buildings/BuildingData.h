#pragma once

#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/core/Bytes.h"
#include "platform/serial/AmfHeap.h"

#include <functional>

namespace qel {

/// Everything that describes one building: its clips, navigation graph, bodies and kinds of object.
/// Coordinates are the building's own, with the ground at y 0. It owns its nodes and verts, so it can be
/// moved but not copied.
struct BuildingData {
    int rooms = 0;

    // Only `roomsData` is required; a building lacks the layers whose clips are null.
    std::shared_ptr<const MoktoClip> roomsBG2Data;
    std::shared_ptr<const MoktoClip> roomsBGData;
    std::shared_ptr<const MoktoClip> roomsData;
    std::shared_ptr<const MoktoClip> specialsData;
    std::shared_ptr<const MoktoClip> animalsFrontData;
    std::shared_ptr<const MoktoClip> animalsBackData;
    std::shared_ptr<const MoktoClip> doorsData;
    std::shared_ptr<const MoktoClip> foregroundData;
    std::shared_ptr<const MoktoClip> wallsData;

    std::vector<GraphNode*> nodesList;
    std::vector<GraphVert*> vertsList;

    /// One group for each object.
    std::vector<PhysicsGroup> physicsHauntableList;
    /// One group for each room; the game does not use them.
    std::vector<PhysicsGroup> physicsRoomsList;
    PhysicsGroup physicsWalls;

    std::vector<HauntableData> hauntables;

    /// Makes the building records known to the AMF reader. Repeating it changes nothing.
    static void registerClasses();

    /// Reads and validates the asset `path`. A missing or damaged file is an `Error` that names it.
    static BuildingData getFromAmfFile(const std::string& path);
    static BuildingData getFromAmfBytes(ByteView bytes, std::string_view source = "building data");

    Bytes getAmfFile() const;

    GraphNode* addNode(int nodeID, int roomID, Vector2D position, int type = GraphNode::NODE);

    /// Joins two of its nodes, entering the new vert in the lists of both.
    GraphVert* addVert(GraphNode* node1, GraphNode* node2, int type = GraphVert::FLOOR);

    /// Visits every clip that is present, the hauntables' too, with a name for it.
    void forEachClip(const std::function<void(std::string_view name, const MoktoClip& clip)>& visit) const;

private:
    amf::Heap _graphRecords;
};

} // namespace qel
