/*
 * Runs the `qel-bake` command line: it reads the arguments, runs the bake jobs they select and,
 * for the preview options, draws a picture of the result. With no option the arguments are job
 * name prefixes, and both plain bakes and most previews pass through `bakeJobs`, which throws when
 * a job reports an error, so that nothing is drawn from a failed bake. Problems travel as
 * exceptions up to `main`, which turns them into one line on the error stream and exit code 1.
 */
#include "bake/core/Bakery.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/preview/Previews.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/SoundPreview.h"
#include "platform/core/Error.h"
#include "platform/core/Heap.h"

#include <algorithm>
#include <iostream>

using namespace qel;
using namespace qel::bake;

namespace {

// Each option described here except `--from`, which `main` handles, has its branch in `preview`,
// so a new preview option needs a change in both places.
constexpr const char* USAGE = R"(usage: qel-bake [PREFIX...]
    Bakes content/ into the asset tree beside this program: everything, or the jobs named by PREFIX.
       qel-bake --from FOLDER
    The same for everything in a copy of content/.
       qel-bake --sounds OUT.png ID...
    Draws the spectrograms of the baked sounds whose asset ids start with an ID, such as sfx/doors.
       qel-bake --strips OUT.png BUILDING/OBJECT...
    Draws a strip of frames for each pose of the objects, such as hospital/bell.
       qel-bake --special OUT.png BUILDING NAME
    The same for a ghost in human form.
       qel-bake --sheet OUT.png BUILDING
    Draws all the building's objects side by side.
       qel-bake --building OUT.png BUILDING [X Y WIDTH HEIGHT]
       qel-bake --plan OUT.png BUILDING [X Y WIDTH HEIGHT]
    Draws the building or a part of it; --plan lays its graph and bodies over it.
       qel-bake --clip OUT.png CLIP.amf ATLAS PREFIX SHOT...
    Draws a baked clip once for each shot, such as "=adult,inner.inner.head=1..20" or "=1..500:40,blackout=off".
)";

// The workspace made here serves to find the jobs and ends with this call; `runJobs` is given the
// folders instead.
std::vector<Job> allJobs(const Folders& folders) {
    Workspace sources(folders);
    std::vector<Job> jobs = soundJobs(sources);
    std::ranges::move(pictureJobs(sources), std::back_inserter(jobs));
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
        // One matching prefix is enough to go on; the error comes when none of them selects a job,
        // and it names the first.
        if (jobs.empty())
            throw Error("no job is named " + prefixes.front());
    } else {
        // This runs only while `jobs` is still the complete list, since a list narrowed by
        // prefixes would say nothing about what the other jobs own.
        removeStrays(jobs, folders);
    }

    const BakeResult result = runJobs(jobs, folders, std::cout);
    // All errors are printed before the throw, so one run shows every refusal that was collected.
    for (const std::string& error : result.errors)
        std::cerr << error << '\n';
    if (!result.errors.empty())
        throw Error("the content was refused");
}

/// Bakes what a preview shows, then draws it. Answers false for an unknown option or unfit arguments.
bool preview(const Folders& folders, const std::string& option, const std::string& output,
             const std::vector<std::string>& subjects) {
    const std::string buildings = "town/buildings/";
    const Previews previews(folders, output);
    if (option == "--strips") {
        std::vector<std::string> scripts;
        for (std::string subject : subjects) {
            const std::size_t slash = subject.find('/');
            if (slash == std::string::npos)
                return false;
            // The first slash becomes the objects folder: `hospital/bell` turns into
            // `town/buildings/hospital/objects/bell.lua`. A subject without a slash has already
            // ended the call, before anything is baked.
            scripts.push_back(buildings + subject.replace(slash, 1, "/objects/") + ".lua");
        }
        bakeJobs(folders, scripts);
        previews.strips(scripts);
    } else if (option == "--special" && subjects.size() == 2) {
        bakeJobs(folders, {buildings + subjects[0] + "/Midd"});
        previews.special(subjects[0], subjects[1]);
    } else if (option == "--sheet") {
        // `main` passes at least one subject, so the first one exists here.
        const std::string objects = buildings + subjects[0] + "/objects/";
        bakeJobs(folders, {objects});
        previews.contactSheet(listFiles(folders.content, objects, ".lua"));
    } else if ((option == "--building" || option == "--plan") &&
               (subjects.size() == 1 || subjects.size() == 5)) {
        std::optional<Rect> area;
        // Either the whole building is drawn, with `area` left empty, or all four numbers are
        // given: `hospital 10 20 300 200` makes five subjects. Text that is no number makes
        // `std::stod` throw, which `main` reports.
        if (subjects.size() == 5)
            area = {std::stod(subjects[1]), std::stod(subjects[2]), std::stod(subjects[3]),
                    std::stod(subjects[4])};
        // The tutorial borrows the hospital's bell.
        bakeJobs(folders, {buildings + subjects[0] + "/", buildings + "hospital/objects/bell"});
        previews.building(subjects[0], area, option == "--plan");
    } else if (option == "--clip" && subjects.size() > 3) {
        // This option and `--sounds` bake nothing first; they work from what the asset tree
        // already holds.
        previews.clip(subjects[0], subjects[1], subjects[2], {subjects.begin() + 3, subjects.end()});
    } else if (option == "--sounds") {
        previewSounds(folders.assets, subjects, output);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    keepFreedMemory();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Resolving the link to the running program finds the asset tree beside it, whatever the
    // working directory is.
    const Folders folders{QEL_CONTENT_DIR,
                          std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"};

    // Only the first argument decides between prefixes and options. The preview branch needs three
    // or more: the option, the output file and one subject.
    if (arguments.empty() || !arguments[0].starts_with("-"))
        bakeJobs(folders, arguments);
    else if (arguments[0] == "--help")
        std::cout << USAGE;
    else if (arguments.size() == 2 && arguments[0] == "--from")
        bakeJobs({arguments[1], folders.assets}, {});
    else if (arguments.size() < 3 ||
             !preview(folders, arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()}))
        throw Error("these arguments are not understood; see qel-bake --help");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "qel-bake: " << error.what() << '\n';
    return 1;
}
