/*
 * Builds the navigation graph and walks the clips of a building. Nodes and verts are placed in one
 * heap that owns them, while the public lists and the links between records are plain pointers
 * into it. They are therefore valid only as long as that heap lives.
 */
#include "game/town/buildings/BuildingData.h"

#include "platform/core/Text.h"

namespace qel {

GraphNode* BuildingData::addNode(int nodeID, int roomID, Vector2D position, int type) {
    return nodesList.emplace_back(_graphRecords.add(GraphNode{nodeID, roomID, type, position}));
}

GraphVert* BuildingData::addVert(GraphNode* node1, GraphNode* node2, int type) {
    GraphVert* vert = vertsList.emplace_back(_graphRecords.add(GraphVert(node1, node2, type)));
    // Both ends learn of the vert, so the graph can be walked in either direction. The lookup
    // pairs each neighbour with the vert that leads to it.
    for (GraphNode* node : {node1, node2}) {
        node->connections.push_back(vert->otherEnd(node));
        node->verts.push_back(vert);
        node->vertLookup.emplace_back(vert->otherEnd(node), vert);
    }
    return vert;
}

void BuildingData::forEachClip(const std::function<void(std::string_view, const MoktoClip&)>& visit) const {
    const std::pair<std::string_view, const MoktoClip*> layers[] = {
        {"roomsBG2Data", roomsBG2Data.get()},
        {"roomsBGData", roomsBGData.get()},
        {"roomsData", roomsData.get()},
        {"specialsData", specialsData.get()},
        {"animalsFrontData", animalsFrontData.get()},
        {"animalsBackData", animalsBackData.get()},
        {"doorsData", doorsData.get()},
        {"foregroundData", foregroundData.get()},
        {"wallsData", wallsData.get()},
    };
    for (const auto& [name, clip] : layers)
        if (clip)
            visit(name, *clip);
    // These come after the layers and are named by their ID, such as "hauntable 7".
    for (const HauntableData& kind : hauntables)
        if (kind.moktoClip)
            visit(concat("hauntable ", kind.hauntableID), *kind.moktoClip);
}

} // namespace qel
