#include "bake/core/Bakery.h"

#include "bake/core/Parallel.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <mutex>
#include <ostream>
#include <set>

namespace qel::bake {

BakeResult runJobs(std::vector<Job> jobs, const Folders& folders, std::ostream& progress) {
    std::ranges::stable_sort(jobs, {}, [](const Job& job) { return std::pair(job.stage, -job.cost); });

    BakeResult result;
    std::mutex reporting;
    std::size_t finished = 0;
    const auto run = [&](const Job& job) {
        const auto start = std::chrono::steady_clock::now();
        Workspace workspace(folders);
        const bool fresh = workspace.isFresh(job);
        std::string error;
        try {
            if (!fresh) {
                workspace.forget(job);
                job.run(workspace);
                workspace.commit(job);
            }
        } catch (const std::exception& fault) {
            error = fault.what();
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        const std::lock_guard lock(reporting);
        ++finished;
        if (fresh)
            return;
        ++result.ran;
        progress << '[' << finished << '/' << jobs.size() << "] " << job.name << ' ' << std::fixed
                 << std::setprecision(1) << took.count() << (error.empty() ? " s" : " s, refused")
                 << std::endl;
        if (!error.empty())
            result.errors.push_back(error);
    };

    for (auto first = jobs.begin(); first != jobs.end();) {
        const auto last =
            std::find_if(first, jobs.end(), [&](const Job& job) { return job.stage != first->stage; });
        forEachInParallel(last - first, [&](std::size_t index) { run(first[index]); });
        first = last;
    }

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
