/*
 * Runs small jobs through `runJobs` over two temporary folders and counts how many ran, to pin
 * down when a job is repeated, which job owns a file and when results are removed. The tests edit
 * a source, a job or a result between bakes. Each bake builds on what the earlier ones left in the
 * folders, so the order of the steps matters.
 */
#include "bake/core/Bakery.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <sstream>

namespace qel::bake {
namespace {

using testing::ElementsAre;

class BakeryTest : public testing::Test {
protected:
    BakeryTest() {
        content.write("a.txt", "one");
        content.write("b.txt", "two");
    }

    static Job copying(const std::string& name) {
        return {name, "1", [name](JobContext& context) {
                    context.writeAsset("out/" + name, asBytes(context.readSource(name)));
                }};
    }

    int bake() { return runJobs(jobs, folders, progress).ran; }
    std::vector<std::string> outputs() const { return listFiles(assets.path(), "out", ""); }

    test::TempFolder content, assets;
    Folders folders{content.path(), assets.path()};
    std::ostringstream progress;
    std::vector<Job> jobs{copying("a.txt"), copying("b.txt")};
};

TEST_F(BakeryTest, RunsOnlyWhatAChangeReaches) {
    jobs.push_back({"joined", "1",
                    [](JobContext& context) {
                        Bytes all;
                        // Only the first byte of each file goes into the result, but the job still
                        // depends on the whole list and on each file it reads.
                        for (const std::string& path : context.listAssets("out", ".txt"))
                            all.push_back(context.readAsset(path).front());
                        context.writeAsset("joined", all);
                    },
                    1});
    EXPECT_EQ(bake(), 3);
    EXPECT_EQ(bake(), 0);

    content.write("a.txt", "uno");
    // The copy of a.txt runs, and so does the joining job that read that copy.
    EXPECT_EQ(bake(), 2) << "a source of the same length changed";
    jobs[1].toolVersion = "2";
    EXPECT_EQ(bake(), 1) << "the tool changed, but not what it writes";
    assets.write("out/b.txt", "t");
    // The repeated copy restores "two", so the joining job finds its input as before and stays
    // idle.
    EXPECT_EQ(bake(), 1) << "a result was cut short";
    content.write("c.txt", "three");
    jobs.push_back(copying("c.txt"));
    EXPECT_EQ(bake(), 2) << "a listed folder gained a file";
}

TEST_F(BakeryTest, AJobThatStopsHalfWayIsNotTakenForFinished) {
    ASSERT_EQ(bake(), 2);
    const Job whole = jobs[0];
    // "ha!" is as long as "one", so the size of the result cannot give away that the job broke
    // off.
    jobs[0].run = [](JobContext& context) {
        context.writeAsset("out/a.txt", asBytes("ha!"));
        throw Error("stopped");
    };
    content.write("a.txt", "uno");
    EXPECT_THAT(runJobs(jobs, folders, progress).errors, ElementsAre("stopped"));

    // Sources and sizes are now just as the first bake's stamp had them.
    content.write("a.txt", "one");
    jobs[0] = whole;
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(asText(Workspace(folders).readAsset("out/a.txt")), "one");
}

TEST_F(BakeryTest, AFileHasOneMakerButMayPassToAnother) {
    // Each job makes the file that its source names.
    jobs.clear();
    const int count = 64;
    const auto name = [&](int job, int file) {
        content.write(concat("job", job), concat("out/", file % count));
    };
    for (int job = 0; job < count; ++job) {
        jobs.push_back({concat("job", job), "1", [job](JobContext& context) {
                            context.writeAsset(context.readSource(concat("job", job)), asBytes("made"));
                        }});
        name(job, job);
    }
    ASSERT_EQ(bake(), count);

    // Every name moves on by half the count: job 0 now makes out/32, which job 32 made before, and
    // job 32 makes out/0. Each job's old file thus has a new maker within the same bake.
    for (int job = 0; job < count; ++job)
        name(job, job + count / 2);
    EXPECT_EQ(bake(), count);
    EXPECT_EQ(std::ssize(outputs()), count) << "a job cleared away a file that had become another's";

    // Since the shift, out/32 belongs to job 0, so job 1 now clashes with it.
    name(1, count / 2);
    EXPECT_THAT(runJobs(jobs, folders, progress).errors, ElementsAre("job0 and job1 both make out/32"));
    name(1, 1 + count / 2);
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(std::ssize(outputs()), count);
}

TEST_F(BakeryTest, TheResultsOfARemovedSourceGo) {
    bake();
    jobs.pop_back();
    removeStrays(jobs, folders);
    EXPECT_THAT(outputs(), ElementsAre("out/a.txt"));
    EXPECT_EQ(bake(), 0);
}

} // namespace
} // namespace qel::bake
