#pragma once

#include "game/town/buildings/BuildingData.h"
#include "platform/core/Geometry.h"

#include <memory>

namespace qel::test {

/// A building small enough to reason about, with one of everything.
///
///     y -700  room 4              10 --- attic --- 11
///                               ladder           back stairs
///     y -400  room 3   window 9 -- 8 --- landing --- 7
///                                                  front stairs
///     y 0     1 - exit - 2 - 3 --- hall --- 4 door 5 --- parlour --- 6
///                          x -600  room 1  -100    0     room 2     600
///     y 300   room 5                                12 - cellar - 13, a teleport away from 6
///
/// Walls enclose x -620 to 620, with floors at y 0 and y -400. Every object is a solid square.
struct SmallHouse {
    static constexpr Rect CAM_BOUNDS{-1000, -1000, 2000, 1500};
    static constexpr double OBJECT_SIDE = 60;
    static constexpr const char* DOOR_NAME = "door_4_5";

    /// The kinds of object, one of each. All have two powers, at atmosphere 0 and 40.
    static constexpr int STATUE = 1; ///< immovable, in the hall at (-500, -30)
    static constexpr int CHAIR = 2;  ///< slides, in the hall at (-250, -30)
    static constexpr int VASE = 3;   ///< floats, in the parlour at (150, -30)
    static constexpr int LAMP = 4;   ///< swings in the parlour, hanging 100 below its pivot at (450, -340)
    static constexpr int COFFIN =
        9; ///< immovable, on the landing at (0, -430); a third power, at 80, frees the pharaoh

    /// The frame of the pharaoh's death at which his ghost appears.
    static constexpr int RELEASE_FRAME = 10;

    SmallHouse();

    HauntableData& kind(int hauntableID) const;

    /// A test may change it before the building is made.
    std::shared_ptr<BuildingData> data = std::make_shared<BuildingData>();

    GraphVert *exit, *porch, *hall, *door, *parlour, *frontStairs, *landing, *windowBay;
    GraphVert *ladder, *attic, *backStairs, *teleport, *cellar;
    GraphNode* window;

private:
    void addGraph();
    void addObject(int hauntableID, int moveType, int room, Point origin, double hangingBy = 0);
};

} // namespace qel::test
