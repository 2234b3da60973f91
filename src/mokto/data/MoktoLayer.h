#pragma once

#include "platform/core/Geometry.h"

namespace qel {

/// One image, timeline or button placed in a frame.
struct MoktoLayer final {
    static constexpr int IMAGE = 1;
    static constexpr int TIMELINE = 2;
    static constexpr int BUTTON = 3;

    /// By `type`, an index into the player's textures, the clip's timelines or the clip's buttons.
    int libraryID = 0;
    int type = 0;
    /// The instance's identity: layers of different frames that share it are one instance. For a
    /// referencable layer it indexes the clip's paths; for any other timeline it is only a key.
    int pathID = 0;
    bool referencable = true;
    Matrix matrix;
    /// The point of an image, from its top-left corner, that lies at the layer's origin.
    double pivotX = 0;
    double pivotY = 0;

    bool operator==(const MoktoLayer&) const = default;
};

} // namespace qel
