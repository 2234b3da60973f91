#pragma once

#include "platform/physics/Space.h"

#include <vector>

namespace qel {

class Hauntable;
struct BuildingData;

/// A building's physics: a body for each object, one for all the walls, and the circle around the
/// player's ghost that tells which objects it is over. The circle pushes nothing.
class BuildingPhysics {
public:
    explicit BuildingPhysics(const BuildingData& buildingData);

    /// Gives the object the first unclaimed body of its kind. Before any step.
    void addHauntable(Hauntable& hauntable);

    /// The first half of a frame: hands each object its body's state and each body its object's push.
    void updateHauntablesAndGhost();

    /// The second half: steps the space.
    void simulate();

    /// The objects that the ghost's circle overlapped in the last step, in the order of their bodies.
    std::vector<Hauntable*> overHauntables;

private:
    struct Slot {
        physics::Body body;
        int hauntableID;
        int room;
        Hauntable* hauntable = nullptr;
        bool touchesGhost = false;
    };

    physics::Space _space;
    std::vector<Slot> _slots; ///< By physics id.
    Point _ghostPosition;
};

} // namespace qel
