#pragma once

#include "game/town/physics/PhysicsBox.h"

#include <vector>

namespace qel {

/// The template of one rigid body.
struct PhysicsGroup {
    /// The hauntable id of an object's group, the room number of a room's.
    int id = 0;
    /// The body's origin, in building coordinates.
    double x = 0;
    double y = 0;
    int room = 0;
    std::vector<PhysicsBox> boxes;
};

} // namespace qel
