#pragma once

#include "bake/core/Workspace.h"

#include <iosfwd>

namespace qel::bake {

struct BakeResult {
    /// How many jobs had to run.
    int ran = 0;
    /// One message for each job that refused its content.
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, stage by stage and on every core, and reports each to `progress`.
/// A job that fails stops no other. Two jobs that write one file are both refused.
BakeResult runJobs(std::vector<Job> jobs, const Folders& folders, std::ostream& progress);

/// Deletes from the asset tree whatever none of the jobs made: the results of sources that are gone.
void removeStrays(const std::vector<Job>& jobs, const Folders& folders);

} // namespace qel::bake
