#pragma once

#include "game/town/buildings/BuildingData.h"

namespace qel {

/// Throws an `Error` unless the town can rely on the data without checks: the rooms clip is there and
/// every clip is valid; nodes and verts agree with each other and lie in rooms that exist; each door vert
/// has its door, if there are doors; each kind of object has a unique id, a clip, and a body for each
/// instance; all numbers are finite.
void validateBuildingData(const BuildingData& data);

} // namespace qel
