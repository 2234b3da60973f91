#pragma once

#include "support/Pilot.h"

namespace qel {
struct BuildingPlan;
}

namespace qel::bench {

/// The buildings that have people in them, the fullest first. For a town that has begun.
std::vector<const BuildingPlan*> peopledBuildings();

/// Keeps everyone in a building running about, and the ghost flying after them from room to room.
class Panic {
public:
    Panic(test::RealGame& game, const BuildingPlan& building);
    ~Panic() { _pilot.letGo(); }

    /// Call it before each frame.
    void stir();

private:
    test::Pilot _pilot;
    std::size_t _frames = 0;
};

} // namespace qel::bench
