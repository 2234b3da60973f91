#include "bake/core/Bakery.h"

#include "bake/core/Parallel.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>

namespace qel::bake {
namespace {

/// Answers the jobs that must run, having removed what they wrote last time. That is done for all before any
/// runs, because a file can pass from one job to another, as when two objects swap ids.
std::vector<const Job*> clearStale(std::span<const Job> jobs, const Folders& folders) {
    std::vector<const Job*> stale(jobs.size());
    forEachInParallel(jobs.size(), [&](std::size_t index) {
        if (!Workspace(folders).isFresh(jobs[index]))
            stale[index] = &jobs[index];
    });
    std::erase(stale, nullptr);
    for (const Job* job : stale)
        Workspace(folders).forget(*job);
    return stale;
}

/// Answers why the job refused its content, or nothing.
std::optional<std::string> runJob(const Job& job, const Folders& folders) try {
    Workspace workspace(folders);
    job.run(workspace);
    workspace.commit(job);
    return std::nullopt;
} catch (const std::exception& fault) {
    return fault.what();
}

/// A file that two jobs wrote is whichever came last, so neither counts as done.
void refuseSharedFiles(const std::vector<Job>& jobs, const Folders& folders,
                       std::vector<std::string>& errors) {
    Workspace workspace(folders);
    std::map<std::string, const Job*> writers;
    std::map<std::pair<const Job*, const Job*>, std::string> clashes;
    for (const Job& job : jobs) {
        for (const std::string& file : workspace.filesOf(job)) {
            if (const auto [first, isNew] = writers.try_emplace(file, &job); !isNew)
                clashes.try_emplace({first->second, &job}, file);
        }
    }
    for (const auto& [pair, file] : clashes) {
        errors.push_back(concat(pair.first->name, " and ", pair.second->name, " both make ", file));
        workspace.forget(*pair.first);
        workspace.forget(*pair.second);
    }
}

} // namespace

BakeResult runJobs(std::vector<Job> jobs, const Folders& folders, std::ostream& progress) {
    std::ranges::stable_sort(jobs, {}, [](const Job& job) { return std::pair(job.stage, -job.cost); });

    BakeResult result;
    std::mutex reporting;
    std::size_t finished = 0;
    const auto run = [&](const Job& job) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> error = runJob(job, folders);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        const std::lock_guard lock(reporting);
        ++result.ran;
        progress << '[' << ++finished << '/' << jobs.size() << "] " << job.name << ' ' << std::fixed
                 << std::setprecision(1) << took.count() << (error ? " s, refused" : " s") << std::endl;
        if (error)
            result.errors.push_back(*error);
    };

    for (auto first = jobs.begin(); first != jobs.end();) {
        const auto last =
            std::find_if(first, jobs.end(), [&](const Job& job) { return job.stage != first->stage; });
        const std::vector<const Job*> stale = clearStale({first, last}, folders);
        finished += last - first - stale.size();
        forEachInParallel(stale.size(), [&](std::size_t index) { run(*stale[index]); });
        first = last;
    }
    refuseSharedFiles(jobs, folders, result.errors);

    // A broken shared source is reported by every job that reads it.
    std::ranges::sort(result.errors);
    result.errors.erase(std::unique(result.errors.begin(), result.errors.end()), result.errors.end());
    return result;
}

void removeStrays(const std::vector<Job>& jobs, const Folders& folders) {
    // Only a folder that a bake has written into is an asset tree.
    if (!std::filesystem::is_directory(folders.assets / PRIVATE_FOLDER))
        return;
    std::set<std::string> wanted;
    for (const Job& job : jobs) {
        for (std::string& file : Workspace(folders).filesOf(job))
            wanted.insert(std::move(file));
    }
    for (const std::string& file : listFiles(folders.assets, "", "")) {
        if (!wanted.contains(file))
            std::filesystem::remove(folders.assets / file);
    }
}

} // namespace qel::bake
