#pragma once

#include "framework/maths/Vector2D.h"

// The town is heard from where the player's ghost is.

namespace qel {

/// 1 for a sound within `fullVolumeDistance` of the ghost, half that at twice the distance, and so on.
double heardVolume(const Vector2D& source, double fullVolumeDistance);

/// From -1, far to the ghost's left, to 1.
double heardPan(const Vector2D& source);

} // namespace qel
