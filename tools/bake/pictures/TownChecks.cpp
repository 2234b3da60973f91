/*
 * Reads a building's baked data back and tests it against the roster, the head-up display and the
 * list of sounds. checkBuilding() loads all of these, then runs checkObject() for each object,
 * checkWays() for doors and people, and checkSpecial() for each special in the plan. Faults in an
 * object are reported at its own entry in the script, the others at the building's sources as a
 * whole.
 */
#include "bake/pictures/TownChecks.h"

#include "bake/pictures/BuildingWriter.h"
#include "bake/pictures/DrawingScript.h"
#include "bake/pictures/GameNeeds.h"
#include "game/screens/ScreenAtlases.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostRoster.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/core/Error.h"
#include "platform/core/Require.h"

#include <algorithm>

namespace qel::bake {
namespace {

/// Emptying a building always gives more atmosphere than this, and the power before a special's trigger
/// then raises it without limit; so no game can get stuck.
constexpr double HIGHEST_PRE_TRIGGER = 30;
/// How far the middle of a special may be from where the game takes it to stand.
constexpr double SPECIAL_LEEWAY = 130;
// Taken from the y of the feet to reach the middle of the body, as y grows downwards.
constexpr double HALF_A_PERSON = 75;

// Matches every door that has a sound to a doorway in the graph. The rest matters only to
// buildings with voices for people, so one without them may lack an exit, a window or a second
// room.
void checkWays(const BuildingData& data, const BuildingPlan& plan) {
    for (const auto& door : plan.doorSounds) {
        const auto isIt = [&](const GraphVert* vert) {
            return vert->type == GraphVert::DOOR && vert->doorName() == door.first;
        };
        require(std::ranges::any_of(data.vertsList, isIt), "no doorway is " + door.first);
    }
    if (plan.manVoices.empty())
        return;
    // A vert with room 0 counts as the exit.
    require(std::ranges::count(data.vertsList, 0, &GraphVert::roomID) > 0, "people need an exit");
    require(std::ranges::count(data.nodesList, GraphNode::WINDOW, &GraphNode::type) > 0,
            "people need a window");
    require(data.rooms >= 2, "people need at least two rooms");
}

void checkSpecial(const BuildingData& data, const RosterEntry& ghost) {
    const std::string name(Ghost::GHOST_NAMES[ghost.id]);
    // The data is tested first, as the other two conditions read it. Finding the ghost inside the
    // special also assures that the special itself can be found below.
    require(data.specialsData && hasLabel(*data.specialsData, name, "death") &&
                findInstance(*data.specialsData, name + ".inner.ghost"),
            "the special \"" + name + "\" is missing");

    const Matrix& feet = findInstance(*data.specialsData, name)->matrix;
    // The roster has its own scale, so its point is brought to the building's units. If that gives
    // (100, -200), feet at (100, -125) match exactly, and feet at (230, -125) are 130 away and
    // just pass.
    const Point expected{ghost.human.x * ROSTER_SCALE, ghost.human.y * ROSTER_SCALE};
    require(std::hypot(feet.tx - expected.x, feet.ty - HALF_A_PERSON - expected.y) <= SPECIAL_LEEWAY,
            concat("the ", name, " must stand near (", std::round(expected.x), ", ", std::round(expected.y),
                   ")"));

    const auto trigger =
        std::ranges::find(data.hauntables, ghost.hauntableTrigger, &HauntableData::hauntableID);
    // The size is tested before the last power but one is read. Levels of 10, 25 and 60 pass,
    // since 25 is at most 30; the last level is left open.
    require(trigger != data.hauntables.end() && trigger->powers.size() >= 2 &&
                trigger->powers.rbegin()[1].level <= HIGHEST_PRE_TRIGGER,
            concat("the ", name, " needs object ", ghost.hauntableTrigger,
                   ", with a power before its last of level at most ", HIGHEST_PRE_TRIGGER));

    const int room =
        std::ranges::find(data.physicsHauntableList, ghost.hauntableTrigger, &PhysicsGroup::id)->room;
    // Room numbers count from 1 and the list from 0. The special is tested against the first box
    // of the room, by the middle of its body again.
    const PhysicsBox& box = data.physicsRoomsList.at(room - 1).boxes.front();
    require(Rect{box.x, box.y, box.w, box.h}.contains(feet.tx, feet.ty - HALF_A_PERSON),
            concat("object ", ghost.hauntableTrigger, " must be in the ", name, "'s room"));
}

void checkObject(const HauntableData& kind, const LuaValue& source, const MoktoClip& hud,
                 const std::vector<std::string>& sounds) {
    if (kind.hauntableID > atlases::LAST_HAUNTABLE || kind.hauntableID == atlases::UNUSED_HAUNTABLE)
        source.fail(concat("the game has no atlas for object ", kind.hauntableID));
    // An empty name means no sound and passes. The binary search needs `sounds` to be sorted.
    const auto checkSound = [&](const std::string& name, const LuaValue& user) {
        if (!name.empty() && !std::ranges::binary_search(sounds, "mp3/sfx/hauntables/" + name + ".mp3"))
            user.fail("no recipe makes the sound \"" + name + "\"");
    };
    checkSound(kind.moveSound, source);
    for (const HauntPower& power : kind.powers) {
        // The power's ID finds both its entry in the script and its caption: power 2 needs a label
        // equal to its name in bottom.power2.nameText.
        const LuaValue powerSource = source["powers"][power.powerID];
        checkSound(power.sound, powerSource);
        if (!hasLabel(hud, concat("bottom.power", power.powerID, ".nameText"), power.powerName))
            powerSource.fail("the head-up display has no caption \"" + power.powerName + "\"");
    }
}

} // namespace

void checkBuilding(JobContext& context, const BuildingPlan& plan, const std::string& planScript) {
    // The baked asset is examined, not the script's values, so whatever the baking changed is
    // tested too.
    const BuildingData data =
        BuildingData::getFromAmfBytes(context.readAsset("amf/" + buildingDataID(plan.name)));
    const auto hud = MoktoFormatter::getFromAmfBytes(context.readAsset("amf/town/hud/hud.amf"));
    const std::vector<std::string> sounds = context.listAssets("mp3/sfx/hauntables", ".mp3");
    DrawingScript script(context);
    const LuaValue sources = script.call("lib.building", "sources", {planScript});

    // Pairs objects with their sources by order alone, so both lists must keep the same one. The
    // number is raised before use, as Lua counts from 1.
    int number = 0;
    for (const HauntableData& kind : data.hauntables)
        checkObject(kind, sources["objects"][++number], *hud, sounds);
    // These checks throw an Error that names no place in a script, so the message is passed on
    // through the building's sources. checkObject() stays outside, as it reports at its own
    // source.
    try {
        checkWays(data, plan);
        for (const int id : plan.specialsList)
            checkSpecial(data, *std::ranges::find(GHOST_ROSTER, id, &RosterEntry::id));
    } catch (const Error& error) {
        sources.fail(error.what());
    }
}

} // namespace qel::bake
