/*
 * Turns the Lua files among the sources into a list of bake jobs, chosen by path. An `atlas.lua`
 * is run directly, while objects and plans of buildings are passed by path to functions of the
 * content's library. The scripts run only when a job does, and each such job creates its own
 * `DrawingScript`, so they share no Lua state.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/ToolVersion.h"
#include "bake/pictures/AtlasWriter.h"
#include "bake/pictures/BuildingWriter.h"
#include "bake/pictures/DrawingScript.h"
#include "bake/pictures/TownChecks.h"
#include "game/town/buildings/BuildingData.h"
#include "mokto/export/MoktoFormatter.h"

#include <algorithm>

namespace qel::bake {
namespace {

// Weights of jobs against each other: an atlas counts as much as twenty objects.
constexpr double OBJECT_COST = 0.5;
constexpr double ATLAS_COST = 10;

using Writer = void (*)(JobContext&, const LuaValue&);

/// A job that asks a function of the content's library for a description and writes what it describes.
Job describedJob(std::string name, double cost, Writer write, std::string module, const char* function,
                 std::vector<std::string> arguments) {
    // Captures copies, since the job runs after this function has returned. Of `function` only the
    // pointer is copied, so it must be a string that lasts, such as a literal.
    const auto run = [=](JobContext& context) {
        DrawingScript script(context);
        write(context, script.call(module, function, arguments));
    };
    return {std::move(name), toolVersion::pictures, run, 0, cost};
}

void addBuilding(std::vector<Job>& jobs, const std::string& path) {
    // "town/buildings/inn/plan.lua" gives the folder "town/buildings/inn", whose last part, "inn",
    // is looked up in the town's plan.
    const std::string folder = path.substr(0, path.rfind('/'));
    const auto town = townPlan();
    const auto plan = std::ranges::find(town, folder.substr(folder.rfind('/') + 1), &BuildingPlan::name);

    // A building that the town's plan does not name is baked as a single layer and gets no check.
    const bool singleLayer = plan == town.end() || plan->singleLayer;
    for (const std::string& atlas :
         singleLayer ? std::vector<std::string>{"Only"} : std::vector<std::string>{"Back", "Midd", "Fore"})
        jobs.push_back(describedJob(folder + "/" + atlas, ATLAS_COST, writeAtlas, "lib.building", "atlas",
                                    {path, atlas}));
    jobs.push_back(
        describedJob(folder + "/data", OBJECT_COST, writeBuilding, "lib.building", "data", {path}));
    // `describedJob` sets the version for pictures and stage 0, so both are replaced for the data.
    // The atlases stay at stage 0 and the check gets 2.
    jobs.back().toolVersion = toolVersion::data;
    jobs.back().stage = 1;

    if (plan != town.end()) {
        const auto check = [plan, path](JobContext& context) { checkBuilding(context, *plan, path); };
        jobs.push_back({"check/" + plan->name, toolVersion::data, check, 2});
    }
}

} // namespace

std::vector<Job> pictureJobs(JobContext& sources) {
    MoktoFormatter::registerClasses();
    BuildingData::registerClasses();

    std::vector<Job> jobs;
    for (const std::string& path : sources.listSources("", ".lua")) {
        // Tested first, so an `atlas.lua` is run directly even inside a building's folder. A file
        // that fits none of the three cases, such as a library module, makes no job.
        if (path.ends_with("/atlas.lua")) {
            // The path is copied into the job, because the list it comes from is gone when the job
            // runs.
            const auto run = [path](JobContext& context) {
                DrawingScript script(context);
                writeAtlas(context, script.run(path));
            };
            jobs.push_back({path, toolVersion::pictures, run, 0, ATLAS_COST});
        } else if (path.starts_with("town/buildings/") && path.find("/objects/") != std::string::npos) {
            jobs.push_back(describedJob(path, OBJECT_COST, writeAtlas, "lib.object", "atlas", {path}));
        } else if (path.starts_with("town/buildings/") && path.ends_with("/plan.lua")) {
            addBuilding(jobs, path);
        }
    }
    return jobs;
}

} // namespace qel::bake
