#pragma once

#include "bake/core/Job.h"
#include "game/screens/TownPlan.h"

namespace qel::bake {

/// Refuses a baked building that does not give the game what it counts on: the named doors, a way out, the
/// specials with their triggers, and every object's atlas, sounds and captions. `planScript` is its plan.lua.
void checkBuilding(JobContext& context, const BuildingPlan& plan, const std::string& planScript);

} // namespace qel::bake
