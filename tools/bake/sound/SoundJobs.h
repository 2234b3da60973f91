#pragma once

#include "bake/core/Job.h"
#include "bake/sound/Wave.h"

#include <map>

namespace qel::bake {

/// A job for each sound that the families of content/sound/ describe, named "sound/" and the asset id
/// without its ending, and one that gathers the short sounds into the console's cache.
std::vector<Job> soundJobs(JobContext& sources);

/// The loudness in LUFS that each of those sounds is brought to, by its file in the asset tree.
std::map<std::string, double> soundLoudness(JobContext& sources);

/// What the recipe of the sound `id` in the family `file` makes, with the same chance as in the bake, before
/// it is trimmed, levelled and encoded.
Channels synthesise(JobContext& sources, const std::string& file, const std::string& id);

} // namespace qel::bake
