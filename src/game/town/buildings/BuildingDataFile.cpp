// The stored form of a building, and reading and writing it.

#include "game/town/buildings/BuildingData.h"

#include "framework/assets/AssetManager.h"
#include "game/town/buildings/BuildingValidation.h"
#include "mokto/data/MoktoValidation.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/export/MoktoRecords.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace qel::amf {

// The strings, not the C++ names, are the stored form: a C++ member can be renamed as long as its
// string stays. The specialisations stand ahead of the functions below because they must be
// declared before the code that reads or writes them instantiates the template.
template <>
struct Record<Vector2D> {
    static constexpr std::string_view alias = "com.vostrel.maths.Vector2D";
    static constexpr std::array members{
        member<&Vector2D::x>("x"),
        member<&Vector2D::y>("y"),
    };
};

// Nodes point to verts and to other nodes, and verts point back, so the records form loops. AMF
// can refer again to an object it has already written, which lets such a graph be stored without
// copying nodes.
template <>
struct Record<GraphNode> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.graph.GraphNode";
    static constexpr std::array members{
        member<&GraphNode::nodeID>("nodeID"),
        member<&GraphNode::roomID>("roomID"),
        member<&GraphNode::type>("type"),
        member<&GraphNode::position>("position"),
        member<&GraphNode::connections>("connections"),
        member<&GraphNode::verts>("verts"),
        member<&GraphNode::vertLookup>("vertLookup"),
        member<&GraphNode::isolated>("isolated"),
    };
};

// Both ends are pointers to node records, the same ones that BuildingData::nodesList holds.
template <>
struct Record<GraphVert> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.graph.GraphVert";
    static constexpr std::array members{
        member<&GraphVert::node1>("node1"),
        member<&GraphVert::node2>("node2"),
        member<&GraphVert::nodeDiff>("nodeDiff"),
        member<&GraphVert::length>("length"),
        member<&GraphVert::lengthSquared>("lengthSquared"),
        member<&GraphVert::type>("type"),
        member<&GraphVert::roomID>("roomID"),
        member<&GraphVert::isolated>("isolated"),
    };
};

template <>
struct Record<PhysicsBox> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.physics.PhysicsBox";
    static constexpr std::array members{
        member<&PhysicsBox::x>("x"), member<&PhysicsBox::y>("y"), member<&PhysicsBox::w>("w"),
        member<&PhysicsBox::h>("h"), member<&PhysicsBox::r>("r"),
    };
};

// One record serves three members of BuildingData: the list for the objects, the list for the
// rooms and the single group of walls.
template <>
struct Record<PhysicsGroup> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.physics.PhysicsGroup";
    static constexpr std::array members{
        member<&PhysicsGroup::id>("id"),       member<&PhysicsGroup::x>("x"),
        member<&PhysicsGroup::y>("y"),         member<&PhysicsGroup::room>("room"),
        member<&PhysicsGroup::boxes>("boxes"),
    };
};

// The hasUsedBefore member is part of the stored form too, so encoding writes whatever value it
// has at that moment.
template <>
struct Record<HauntPower> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.hauntables.HauntPower";
    static constexpr std::array members{
        member<&HauntPower::powerID>("powerID"),
        member<&HauntPower::powerName>("powerName"),
        member<&HauntPower::sound>("sound"),
        member<&HauntPower::soundDelay>("soundDelay"),
        member<&HauntPower::level>("level"),
        member<&HauntPower::strength>("strength"),
        member<&HauntPower::volume>("volume"),
        member<&HauntPower::length>("length"),
        member<&HauntPower::hasUsedBefore>("hasUsedBefore"),
    };
};

// The clip is nested in the record, so reading one needs the clip classes registered as well as
// those of this file.
template <>
struct Record<HauntableData> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.hauntables.HauntableData";
    static constexpr std::array members{
        member<&HauntableData::hauntableID>("hauntableID"),
        member<&HauntableData::unhauntedImageID>("unhauntedImageID"),
        member<&HauntableData::unhauntedCenter>("unhauntedCenter"),
        member<&HauntableData::moktoClip>("moktoClip"),
        member<&HauntableData::instances>("instances"),
        member<&HauntableData::moveType>("moveType"),
        member<&HauntableData::moveStrength>("moveStrength"),
        member<&HauntableData::moveSound>("moveSound"),
        member<&HauntableData::isSolid>("isSolid"),
        member<&HauntableData::powers>("powers"),
    };
};

// The heap that owns the graph is not listed, since ownership is no part of the stored form; nodes
// and verts are reached through their two lists. A member added to the struct but not here is
// neither written nor read.
template <>
struct Record<BuildingData> {
    static constexpr std::string_view alias = "com.kelvane.qel.town.buildings.BuildingData";
    static constexpr std::array members{
        member<&BuildingData::rooms>("rooms"),
        member<&BuildingData::roomsBG2Data>("roomsBG2Data"),
        member<&BuildingData::roomsBGData>("roomsBGData"),
        member<&BuildingData::roomsData>("roomsData"),
        member<&BuildingData::specialsData>("specialsData"),
        member<&BuildingData::animalsFrontData>("animalsFrontData"),
        member<&BuildingData::animalsBackData>("animalsBackData"),
        member<&BuildingData::doorsData>("doorsData"),
        member<&BuildingData::foregroundData>("foregroundData"),
        member<&BuildingData::wallsData>("wallsData"),
        member<&BuildingData::nodesList>("nodesList"),
        member<&BuildingData::vertsList>("vertsList"),
        member<&BuildingData::physicsHauntableList>("physicsHauntableList"),
        member<&BuildingData::physicsRoomsList>("physicsRoomsList"),
        member<&BuildingData::physicsWalls>("physicsWalls"),
        member<&BuildingData::hauntables>("hauntables"),
    };
};

} // namespace qel::amf

namespace qel {

// Each type with a Record above is named here, the nested ones included. A new record type has to
// join the list.
void BuildingData::registerClasses() {
    amf::registerClass<BuildingData, GraphNode, GraphVert, PhysicsGroup, PhysicsBox, HauntableData,
                       HauntPower, Vector2D>();
}

BuildingData BuildingData::getFromAmfFile(const std::string& path) {
    // The shared pointer stays in scope until decoding is done, so the view passed on below
    // remains valid.
    const SharedBytes bytes = AssetManager::getByteArray(path);
    if (!bytes)
        throw Error("the file is missing").inFile(path);
    return getFromAmfBytes(*bytes, path);
}

// Decodes into a local heap, hands that heap to the result, validates the whole and then labels
// its clips. An Error from any of these steps leaves with the source's name added; other
// exceptions pass through unchanged.
BuildingData BuildingData::getFromAmfBytes(ByteView bytes, std::string_view source) {
    MoktoFormatter::registerClasses();
    registerClasses();
    try {
        amf::Heap heap;
        auto data = amf::decode<BuildingData>(bytes, &heap);
        // The decoded lists hold plain pointers to records owned by the local heap. Without this
        // move they would dangle as soon as the heap went out of scope.
        data._graphRecords = std::move(heap);
        // Validation precedes the labelling and the return, so no caller receives data that failed
        // it.
        validateBuildingData(data);
        // The clips have only just been made, and not as constants; nobody else holds them yet.
        data.forEachClip([&](std::string_view name, const MoktoClip& clip) {
            // With the default source, the walls clip is labelled "building data (wallsData)".
            noteClipSource(const_cast<MoktoClip&>(clip), concat(source, " (", name, ")"));
        });
        return data;
    } catch (const Error& error) {
        // The file reader passes its path as the source, so the name is added here and not a
        // second time there.
        throw error.inFile(source);
    }
}

Bytes BuildingData::getAmfFile() const {
    return amf::encode(*this);
}

} // namespace qel
