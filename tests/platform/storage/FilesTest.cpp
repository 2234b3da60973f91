/*
 * Checks reading, writing, listing and moving aside on real files in a temporary folder. The
 * fixture starts with a file of three bytes, and a limit on file size plays the part of a full
 * disk. The old contents must survive both a write that fails and a process that dies during one.
 */
#include "platform/storage/Files.h"

#include "platform/core/Error.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace qel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
protected:
    // Nothing creates the folder "saves" beforehand, so write() has to.
    FilesTest() { files::write(file, old); }

    /// Writes more than the disk takes. `onFull` is what the process does with the signal that says so.
    void overfillDisk(void (*onFull)(int)) const {
        std::signal(SIGXFSZ, onFull);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit becomes 1 MiB and the write asks for 2 MiB. Crossing it raises SIGXFSZ;
        // if that is ignored, the system call fails instead. Limit and handler stay set in the
        // process afterwards.
        limit.rlim_cur = 1 << 20;
        setrlimit(RLIMIT_FSIZE, &limit);
        files::write(file, Bytes(2 * limit.rlim_cur));
    }

    const test::TempFolder folder;
    const files::Path file = folder.path() / "saves/slot";
    const Bytes old{1, 2, 3};
};

using FilesDeathTest = FilesTest;

TEST_F(FilesTest, AMissingFileIsNothingAndAnUnreadableOneAnError) {
    EXPECT_EQ(files::read(folder.path() / "none"), std::nullopt);
    // A path that leads through a regular file counts as missing too.
    EXPECT_EQ(files::read(file / "below"), std::nullopt);
    EXPECT_THAT([&] { files::read(file.parent_path()); },
                ThrowsMessage<Error>(HasSubstr("saves: cannot read")));
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesOnlyTheOldContents) {
    EXPECT_THAT([&] { overfillDisk(SIG_IGN); }, ThrowsMessage<Error>(HasSubstr("slot: cannot write")));
    EXPECT_EQ(files::read(file), old);
    // The failed write must leave no draft beside the file.
    EXPECT_THAT(files::list(file.parent_path()), ElementsAre(file));
}

TEST_F(FilesDeathTest, BeingKilledInTheMiddleOfAWriteLeavesTheOldContents) {
    // EXPECT_EXIT runs this in a child process, so the parent keeps its own limit and lives to
    // read the file. SIGKILL leaves the writer no chance to tidy up.
    EXPECT_EXIT(overfillDisk([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files::read(file), old);
}

TEST_F(FilesTest, MovingAsideNeverOverwritesWhatWasMovedBefore) {
    const files::Path first = files::moveAside(file);
    files::write(file, Bytes{4});
    const files::Path second = files::moveAside(file);
    EXPECT_EQ(files::read(first), old);
    EXPECT_EQ(files::read(second), Bytes{4});
    EXPECT_FALSE(files::exists(file));
}

} // namespace
} // namespace qel
