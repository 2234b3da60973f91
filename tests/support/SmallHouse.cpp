/*
 * Builds a small house in memory: clips for its scenery and doors, walls, a graph of places, and
 * five kinds of object to haunt. These share one set of coordinates, with y growing downwards and
 * the ground floor at 0, so a place moved in one of them may have to move in the others.
 * `addGraph` keeps the edges in members by name, and `addObject` gives each kind its box, clip and
 * powers together.
 */
#include "support/SmallHouse.h"

#include "support/ClipBuilder.h"

#include <algorithm>

namespace qel::test {

SmallHouse::SmallHouse() {
    data->rooms = 5;
    addGraph();

    const auto scenery = makeClip(timeline("", 1, {image()}));
    data->roomsBG2Data = data->roomsBGData = data->roomsData = data->foregroundData = data->wallsData =
        scenery;
    // The door is at -50, halfway between nodes 4 and 5 at -100 and 0, which the `door` edge
    // joins.
    data->doorsData = makeClip(timeline("", 1, {timeline(DOOR_NAME, 30, {image()}).at(-50, 0)}));

    // Both are named `inner` and so have the path `pharaoh.inner`: to a player, one instance that
    // has 1 frame under `alive` and 20 under `death`.
    const ClipPart alive = timeline("inner", 1, {image()});
    const ClipPart dying = timeline("inner", 20, {image(), image("ghost").during(RELEASE_FRAME, 20)});
    data->specialsData = makeClip(timeline(
        "", 1,
        {labelled("pharaoh", {"alive", "death"}, {alive.during(1, 1), dying.during(2, 2)}).at(150, -615)}));

    // Each box is x, y, width and height. The floors have their tops at 0 and -400, where the
    // nodes of rooms 1 to 3 lie, and the side walls reach from -940 to 40.
    data->physicsWalls.boxes = {
        {-660, 0, 1320, 40},   {-660, -400, 1320, 40}, {-660, -940, 1320, 40},
        {-660, -940, 40, 980}, {620, -940, 40, 980},
    };
    addObject(STATUE, HauntableData::MOVE_NONE, 1, {-500, -30});
    addObject(CHAIR, HauntableData::MOVE_SIDE, 1, {-250, -30});
    addObject(VASE, HauntableData::MOVE_FLOAT, 2, {150, -30});
    addObject(LAMP, HauntableData::MOVE_SWING, 2, {450, -340}, 100);
    addObject(COFFIN, HauntableData::MOVE_NONE, 3, {0, -430});
    // COFFIN must have been added by now, as `kind` expects to find it. This is its third power,
    // after the two that `addObject` gives to each kind.
    kind(COFFIN).powers.push_back({.powerID = 3,
                                   .powerName = "RISE",
                                   .sound = "ORGAN BLAST",
                                   .level = 80,
                                   .strength = 60,
                                   .volume = 1,
                                   .length = 20});
}

HauntableData& SmallHouse::kind(int hauntableID) const {
    return *std::ranges::find(data->hauntables, hauntableID, &HauntableData::hauntableID);
}

void SmallHouse::addGraph() {
    struct Place {
        int room;
        Vector2D position;
    };
    // Room 0 is outside, left of the wall that begins at -660, and is not counted in `rooms`. The
    // joins below use the position in this list, counted from 1, so a place put in the middle
    // would shift them.
    constexpr Place PLACES[]{
        {0, {-900, 0}},   {0, {-700, 0}},   {1, {-600, 0}},    {1, {-100, 0}},    {2, {0, 0}},
        {2, {600, 0}},    {3, {300, -400}}, {3, {-200, -400}}, {3, {-600, -400}}, {4, {-200, -700}},
        {4, {200, -700}}, {5, {300, 300}},  {5, {600, 300}},
    };
    int nodeID = 0;
    for (const Place& place : PLACES)
        data->addNode(++nodeID, place.room, place.position);

    // `join(4, 5)` takes entries 3 and 4 of `nodesList`.
    const auto join = [this](int from, int to, int type = GraphVert::FLOOR) {
        return data->addVert(data->nodesList[from - 1], data->nodesList[to - 1], type);
    };
    exit = join(1, 2);
    porch = join(2, 3);
    hall = join(3, 4);
    door = join(4, 5, GraphVert::DOOR);
    parlour = join(5, 6);
    frontStairs = join(6, 7, GraphVert::STAIRS_FRONT);
    landing = join(8, 7);
    windowBay = join(9, 8);
    ladder = join(8, 10, GraphVert::LADDER);
    attic = join(10, 11);
    backStairs = join(11, 7, GraphVert::STAIRS_BACK);
    teleport = join(6, 13, GraphVert::TELEPORT);
    cellar = join(12, 13);

    window = windowBay->node1;
    window->type = GraphNode::WINDOW;
}

// The box is centred `hangingBy` below `origin`: LAMP, at y = -340 with 100, has its middle at
// -240. With 0, the origin is the middle.
void SmallHouse::addObject(int hauntableID, int moveType, int room, Point origin, double hangingBy) {
    constexpr double HALF = OBJECT_SIDE / 2;
    data->physicsHauntableList.push_back(
        {hauntableID, origin.x, origin.y, room, {{-HALF, hangingBy - HALF, OBJECT_SIDE, OBJECT_SIDE}}});

    // `inner` has no `during`, so it is there on all six labelled frames.
    const ClipPart inner =
        timeline("inner", 20, {image(), timeline("$face", 15, {image()}).at(0, hangingBy - 10)});
    // `unhauntedCenter` is the origin seen from the box's top left corner. For LAMP that corner is
    // at (-HALF, 100 - HALF), which puts the origin at (HALF, HALF - 100).
    data->hauntables.push_back({
        .hauntableID = hauntableID,
        .unhauntedCenter = {HALF, HALF - hangingBy},
        .moktoClip =
            makeClip(labelled("", {"unhaunted", "still", "move", "haunt1", "haunt2", "haunt3"}, {inner})),
        .instances = 1,
        .moveType = moveType,
        .moveStrength = 2,
        .moveSound = moveType == HauntableData::MOVE_NONE ? "" : "WOOD CREAK",
        .isSolid = true,
        .powers =
            {{.powerID = 1, .powerName = "RATTLE", .sound = "GLASS RATTLE", .strength = 10, .length = 20},
             {.powerID = 2,
              .powerName = "SMASH",
              .sound = "SMASH CRACK",
              .soundDelay = 30,
              .level = 40,
              .strength = 30,
              .volume = 1,
              .length = 20}},
    });
}

} // namespace qel::test
