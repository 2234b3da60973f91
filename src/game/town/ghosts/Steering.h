#pragma once

#include "framework/maths/Vector2D.h"

namespace qel {

/// Where the player steers, from -1 to 1 on each axis, with y down. On its axis a direction key beats the
/// stick; right beats left and up beats down.
Vector2D readSteering();

} // namespace qel
