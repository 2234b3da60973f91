#pragma once

#include "platform/core/Bytes.h"

#include <functional>
#include <string>
#include <vector>

namespace qel::bake {

/// A job's only way to sources and results. It notes everything that passes through, which is how the
/// next bake knows whether the job must run again. Paths are relative and use "/".
class JobContext {
public:
    virtual ~JobContext() = default;

    /// A file of content/. Throws `Error` when it is missing.
    virtual std::string readSource(const std::string& path) = 0;
    virtual bool hasSource(const std::string& path) = 0;

    /// The files below a folder of content/ whose names end in `suffix`, sorted, relative to content/.
    virtual std::vector<std::string> listSources(const std::string& folder, const std::string& suffix) = 0;

    /// The same for what the jobs of an earlier stage wrote, relative to the asset tree.
    virtual Bytes readAsset(const std::string& path) = 0;
    virtual std::vector<std::string> listAssets(const std::string& folder, const std::string& suffix) = 0;

    /// Writes a file of the asset tree, such as "mp3/music/menu.mp3".
    virtual void writeAsset(const std::string& path, ByteView bytes) = 0;
};

/// One unit of the bake. Jobs of a stage run side by side, so they share nothing that changes.
/// A job refuses bad content by throwing `Error`, with the source file and line in the message.
struct Job {
    /// Unique, and shaped like a path ("sound/music/menu"), so that a prefix picks a family of jobs.
    std::string name;
    /// Changes whenever the tool's code for this job does.
    std::string toolVersion;
    std::function<void(JobContext&)> run;
    /// Stage 1 starts when all of stage 0 is done.
    int stage = 0;
    /// A rough running time in seconds: long jobs are started first.
    double cost = 0.1;
};

} // namespace qel::bake
