#pragma once

#include "framework/maths/Vector2D.h"
#include "game/town/hauntables/HauntPower.h"
#include "mokto/data/MoktoClip.h"

#include <memory>

namespace qel {

/// One kind of object that a ghost can possess.
struct HauntableData {
    static constexpr int MOVE_NONE = 0;
    /// Sideways, without turning.
    static constexpr int MOVE_SIDE = 1;
    static constexpr int MOVE_FLOAT = 2;
    /// On a pivot at its group's origin.
    static constexpr int MOVE_SWING = 3;

    static constexpr int MAX_ID = 199;
    static constexpr int MAX_POWERS = 3;

    /// Unique in its building. It also names the atlas of the possessed animation.
    int hauntableID = 0;
    /// The still picture is the texture "u" with this number in the building's middle atlas.
    int unhauntedImageID = 0;
    /// From the still picture's top-left corner to the group's origin.
    Vector2D unhauntedCenter;
    /// The possessed animation.
    std::shared_ptr<const MoktoClip> moktoClip;
    /// How many stand in the building; each takes the next physics group with this kind's id.
    int instances = 0;
    int moveType = MOVE_NONE;
    double moveStrength = 0;
    /// A name in "sfx/hauntables/", looped while it moves; empty for none.
    std::string moveSound;
    /// If not, it collides with nothing, though the ghost still senses it.
    bool isSolid = false;
    /// In the order of the action keys.
    std::vector<HauntPower> powers;
};

} // namespace qel
