#include "bake/core/Bakery.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/SoundPreview.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <iostream>

using namespace qel;
using namespace qel::bake;

namespace {

constexpr const char* USAGE = R"(usage: qel-bake [PREFIX...]
    Bakes content/ into the asset tree beside this program: everything, or the jobs named by PREFIX.
       qel-bake --sounds OUT.png ID...
    Draws the spectrograms of the baked sounds whose asset ids start with an ID, such as sfx/doors.
)";

std::vector<Job> allJobs(const Folders& folders) {
    Workspace sources(folders);
    std::vector<Job> jobs = soundJobs(sources);
    return jobs;
}

/// Bakes the jobs whose names start with one of the prefixes, or all of them when there is none.
void bakeJobs(const Folders& folders, const std::vector<std::string>& prefixes) {
    std::vector<Job> jobs = allJobs(folders);
    if (!prefixes.empty()) {
        std::erase_if(jobs, [&](const Job& job) {
            return std::ranges::none_of(prefixes,
                                        [&](const auto& prefix) { return job.name.starts_with(prefix); });
        });
        if (jobs.empty())
            throw Error("no job is named " + prefixes.front());
    } else {
        removeStrays(jobs, folders);
    }

    const BakeResult result = runJobs(jobs, folders, std::cout);
    for (const std::string& error : result.errors)
        std::cerr << error << '\n';
    if (!result.errors.empty())
        throw Error("the content was refused");
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Folders folders{QEL_CONTENT_DIR,
                          std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"};

    if (arguments.size() > 2 && arguments[0] == "--sounds")
        previewSounds(folders.assets, {arguments.begin() + 2, arguments.end()}, arguments[1]);
    else if (!arguments.empty() && arguments.front().starts_with("-"))
        std::cout << USAGE;
    else
        bakeJobs(folders, arguments);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "qel-bake: " << error.what() << '\n';
    return 1;
}
