#pragma once

#include "bake/core/Job.h"
#include "bake/core/LuaValue.h"

namespace qel::bake {

/// The asset id of a building's data.
std::string buildingDataID(const std::string& building);

/// Writes a building's data from what content/lib/building.lua derives from its plan, and from the clips
/// that its atlases and objects have kept. Refuses a graph in pieces or with too long a route, and data
/// that the game would refuse.
void writeBuilding(JobContext& context, const LuaValue& description);

} // namespace qel::bake
