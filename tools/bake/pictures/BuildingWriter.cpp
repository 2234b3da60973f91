/*
 * Assembles the data of one building from its script's description and the clips kept by earlier
 * jobs, checks it and writes it as a single asset. `writeBuilding` fills one `BuildingData` in
 * dependent order: nodes before the verts that refer to them, and everything before the checks.
 * The asset is written last, so a refused building yields no new data file.
 */
#include "bake/pictures/BuildingWriter.h"

#include "bake/pictures/AtlasWriter.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/buildings/BuildingValidation.h"
#include "game/town/graph/Graph.h"
#include "game/town/pause/HauntSounds.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel::bake {
namespace {

/// Walkers follow 102 elements, of which the goal's own vert may add one.
constexpr int LONGEST_ROUTE = 101;

// Maps a layer's name in the kept clips to the field that receives it: `doors` of `hospital` is
// read from `.bake/clips/hospital/doors.amf` into `doorsData`. A new layer needs only an entry
// here, besides its field.
const std::map<std::string, std::shared_ptr<const MoktoClip> BuildingData::*> CLIP_FIELDS{
    {"far", &BuildingData::roomsBG2Data},         {"back", &BuildingData::roomsBGData},
    {"rooms", &BuildingData::roomsData},          {"specials", &BuildingData::specialsData},
    {"doors", &BuildingData::doorsData},          {"animalsFront", &BuildingData::animalsFrontData},
    {"walls", &BuildingData::wallsData},          {"animalsBack", &BuildingData::animalsBackData},
    {"foreground", &BuildingData::foregroundData}};

// The names a script may use for a vert's type; for any other, the `at` in `writeBuilding` throws.
const std::map<std::string, int> VERT_TYPES{{"floor", GraphVert::FLOOR},
                                            {"front", GraphVert::STAIRS_FRONT},
                                            {"back", GraphVert::STAIRS_BACK},
                                            {"ladder", GraphVert::LADDER},
                                            {"door", GraphVert::DOOR}};

std::shared_ptr<const MoktoClip> readClip(JobContext& context, const std::string& path) {
    return MoktoFormatter::getFromAmfBytes(context.readAsset(path), path);
}

// Each box is a Lua list of four numbers, counted from 1. The same boxes can serve many groups, as
// the origin is held apart from them.
PhysicsGroup groupOf(int id, int room, Point origin, const LuaValue& boxes) {
    PhysicsGroup group{id, origin.x, origin.y, room, {}};
    for (const LuaValue& box : boxes.items())
        group.boxes.push_back({box[1].number(), box[2].number(), box[3].number(), box[4].number()});
    return group;
}

// An empty name is accepted and means no sound; any other must be in `HAUNT_SOUNDS`, so a misspelt
// one is refused here, at the value that holds it.
std::string soundOf(const LuaValue& name) {
    const std::string sound = name.text();
    if (!sound.empty() && std::ranges::find(HAUNT_SOUNDS, sound) == HAUNT_SOUNDS.end())
        name.fail("there is no sound \"" + sound + "\"");
    return sound;
}

// Adds one kind of object together with a physics group for each place where it stands. The clip
// must have been kept under the object's script name beforehand.
void addObject(JobContext& context, BuildingData& data, const LuaValue& object) {
    HauntableData& kind = data.hauntables.emplace_back();
    kind.hauntableID = kind.unhauntedImageID = object["id"].integer();
    // The corner is measured from the object's origin, so its negative is the origin measured from
    // the corner: a corner at (-12, -30) gives a centre of (12, 30).
    kind.unhauntedCenter = {-object["corner"][1].number(), -object["corner"][2].number()};
    kind.moktoClip = readClip(context, keptClip(object["script"].text()));
    kind.moveType = object["moveType"].integer();
    kind.moveStrength = object["moveStrength"].number();
    kind.moveSound = soundOf(object["moveSound"]);
    kind.isSolid = static_cast<bool>(object["solid"]);
    for (const LuaValue& power : object["powers"].items()) {
        // Powers are numbered from 1 in script order; the size is read before the new one is
        // added.
        kind.powers.push_back({static_cast<int>(kind.powers.size()) + 1, power["name"].text(),
                               soundOf(power["sound"]), power["soundDelay"].integer(),
                               power["level"].number(), power["strength"].number(), power["volume"].number(),
                               power["length"].integer()});
    }
    // Every place repeats the object's id and body and differs in room and origin, while
    // `instances` counts them.
    for (const LuaValue& place : object["places"].items()) {
        ++kind.instances;
        data.physicsHauntableList.push_back(groupOf(kind.hauntableID, place["room"].integer(),
                                                    {place["x"].number(), place["y"].number()},
                                                    object["body"]));
    }
}

// Searches a route between every ordered pair of nodes, so a way that works in one direction only
// is found too. The cost grows with the square of the number of nodes.
void checkRoutes(const BuildingData& data, const LuaValue& description) {
    std::vector<BuildingRoom> rooms = BuildingRoom::makeAll();
    const Graph graph(data, rooms);
    // `nodes` and `data.nodesList` must have the same order, because one index serves both: the
    // search uses the graph's node, and the error is reported at the script's.
    const std::vector<LuaValue> nodes = description["nodes"].items();
    for (GraphNode* from : data.nodesList) {
        for (std::size_t to = 0; to < nodes.size(); ++to) {
            const auto route = graph.findPathNodes(from, data.nodesList[to]);
            int elements = 0;
            for (const GraphPath* step = route.get(); step; step = step->next.get())
                ++elements;
            // An empty route means that the two nodes are not connected.
            if (elements == 0)
                nodes[to].fail("nobody can walk here from the first room");
            // A route of 101 elements passes and one of 102 is refused, which leaves room for the
            // goal's own vert.
            if (elements > LONGEST_ROUTE)
                nodes[to].fail(
                    concat("a route to here passes ", elements, " nodes, more than walkers follow"));
        }
    }
}

} // namespace

std::string buildingDataID(const std::string& building) {
    return "town/buildings/" + building + "/buildingData.amf";
}

void writeBuilding(JobContext& context, const LuaValue& description) {
    const std::string name = description["name"].text();
    BuildingData data;

    // Asking for the list first lets a building lack some layers, whose fields stay unset. The
    // question also enters the job's stamp, so a layer that appears later makes the building bake
    // again.
    const std::vector<std::string> kept = context.listAssets(KEPT_CLIPS + name, ".amf");
    for (const auto& [layer, field] : CLIP_FIELDS) {
        if (const std::string path = keptClip(name + "/" + layer); std::ranges::count(kept, path))
            data.*field = readClip(context, path);
    }

    for (const LuaValue& node : description["nodes"].items()) {
        data.addNode(node["id"].integer(), node["room"].integer(), {node["x"].number(), node["y"].number()},
                     node["window"] ? GraphNode::WINDOW : GraphNode::NODE);
    }
    for (const LuaValue& vert : description["verts"].items()) {
        // Script indices count from 1 and the list from 0. `at` throws for an index outside the
        // list, so all nodes must have been added by now.
        data.addVert(data.nodesList.at(vert[1]["index"].integer() - 1),
                     data.nodesList.at(vert[2]["index"].integer() - 1), VERT_TYPES.at(vert["type"].text()));
    }

    for (const LuaValue& box : description["rooms"].items()) {
        // Rooms are numbered from 1 in script order, and the number serves as both the group's id
        // and its room. The walls below belong to no single room and use 0 for both.
        ++data.rooms;
        data.physicsRoomsList.push_back(groupOf(data.rooms, data.rooms, {}, box));
    }
    data.physicsWalls = groupOf(0, 0, {}, description["walls"]);
    for (const LuaValue& object : description["objects"].items())
        addObject(context, data, object);

    try {
        // This comes before `checkRoutes`, so the graph is built from data that has passed
        // validation. The error is raised again through the description, which ties it to the
        // script.
        validateBuildingData(data);
    } catch (const Error& error) {
        description.fail(error.what());
    }
    checkRoutes(data, description);
    context.writeAsset("amf/" + buildingDataID(name), data.getAmfFile());
}

} // namespace qel::bake
