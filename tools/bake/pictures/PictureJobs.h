#pragma once

#include "bake/core/Job.h"

namespace qel::bake {

/// The jobs that make everything seen, each named after its source:
/// - a file "atlas.lua" anywhere describes an atlas with its clips;
/// - a script in a building's "objects" folder describes an object;
/// - a building's "plan.lua" gives its atlases and its data, which a job under "check/" then examines.
std::vector<Job> pictureJobs(JobContext& sources);

} // namespace qel::bake
