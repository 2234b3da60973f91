/*
 * Runs a LocalStore on real files: a test prepares or damages them, calls restart() and then looks
 * at the score, the log and the folder. restart() replaces the host, which stands for a new run of
 * the program, while the files stay. A flush keeps the file it replaces as the previous
 * generation, and that one takes over when the current file is damaged. A current file that cannot
 * be read at all is left in place, and flushing fails.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Text.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qel {
namespace {

class LocalStoreTest : public testing::Test {
protected:
    /// The store as a new run of the program finds it.
    LocalStore& restart() {
        host.emplace(HeadlessOptions{.storageFolder = storage});
        return LocalStore::open("scores");
    }

    // Gives -1 for a store without a score, which no test uses as a score.
    static double best(const LocalStore& store) {
        return store.find("best") ? *store.find("best")->number() : -1;
    }

    /// The store's contents with that best score.
    static Bytes scores(double value) {
        // The bytes are compared with whole files, so the tests also pin down that a flush writes
        // exactly this encoding.
        amf::Object object;
        object.set("best", value);
        return storefile::encode(object);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const files::Path& entry : files::list(storage))
            found.push_back(entry.filename());
        return found;
    }

    const test::TempFolder folder;
    const files::Path storage = folder.path() / "data";
    const files::Path file = storage / "scores.store";
    const files::Path previous = storage / "scores.store.previous";
    std::optional<HeadlessHost> host;
};

TEST_F(LocalStoreTest, KeepsWhatWasFlushedForTheNextRun) {
    LocalStore& store = restart();
    // Nothing has been set yet, so the flush succeeds without creating a file.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(files::exists(file));
    store.set("best", 0.5);
    EXPECT_TRUE(store.flush());
    // This score is not flushed: opening the store again in the same run still shows 9, but the
    // next run finds 0.5.
    store.set("best", 9);
    EXPECT_EQ(best(LocalStore::open("scores")), 9);
    EXPECT_EQ(best(LocalStore::open("other")), -1);
    EXPECT_EQ(best(restart()), 0.5);
}

TEST_F(LocalStoreTest, InTheBackgroundAFailureIsReportedAndTheLastFlushOutlastsTheHost) {
    host.emplace(HeadlessOptions{.storageFolder = storage, .savesInBackground = true});
    LocalStore& store = LocalStore::open("scores");
    folder.write("data", "a file where the folder should be");
    store.set("best", 0);
    // The result says nothing here, because the failure only shows up in the log while later
    // frames run.
    store.flush();
    while (!host->logged("Failed to save"))
        host->runFrames();

    files::remove(storage);
    for (int score = 1; score <= 20; ++score) {
        store.set("best", score);
        store.flush();
    }
    // restart() destroys the old host before it makes the new one, so the last of the twenty
    // flushes must be on disk by then.
    EXPECT_EQ(best(restart()), 20);
}

TEST_F(LocalStoreTest, EachWriteKeepsThePreviousGenerationAndAStoreOfAnEarlierReleaseIsRead) {
    amf::Object earlier;
    earlier.set("best", 0.5);
    // Bare AMF, without what storefile::encode() adds. It must be readable, and the first flush
    // must keep it byte for byte as the previous generation.
    const Bytes headless = amf::encode(amf::Value(earlier));
    files::write(file, headless);

    LocalStore& store = restart();
    EXPECT_EQ(best(store), 0.5);
    store.set("best", 1.0);
    store.flush();
    EXPECT_EQ(files::read(previous), headless);
    store.set("best", 2.0);
    store.flush();
    EXPECT_EQ(files::read(file), scores(2));
    EXPECT_EQ(files::read(previous), scores(1));

    // As a write leaves them when it is cut short between keeping the previous generation and the new.
    files::remove(previous);
    // Both names now lead to one file with score 2. The next flush must put 3 into a new file,
    // since writing in place would change the previous generation as well.
    std::filesystem::create_hard_link(file, previous);
    store.set("best", 3.0);
    store.flush();
    EXPECT_EQ(files::read(previous), scores(2));
    EXPECT_THAT(names(), testing::ElementsAre("scores.store", "scores.store.previous"));
    EXPECT_TRUE(host->logLines().empty());
}

TEST_F(LocalStoreTest, DamagedContentsAreKeptAsideAndThePreviousGenerationTakesOver) {
    Bytes cutShort = scores(2);
    cutShort.pop_back();
    Bytes changed = scores(2);
    // One flipped bit keeps the length the same, so only a check of the contents can notice it.
    changed.back() ^= 1;
    Bytes wrongLength = scores(2);
    wrongLength[4] ^= 1;
    const Bytes whole = scores(2);
    const Bytes headerOnly(whole.begin(), whole.begin() + 12);

    // Besides the altered copies, the list holds an empty file, a file of three letters, a valid
    // AMF value that is no object, and the first twelve bytes alone.
    for (const Bytes& damaged : {Bytes{}, cutShort, changed, wrongLength, Bytes{'Q', 'E', 'L'},
                                 amf::encode(amf::Value(7)), headerOnly}) {
        files::write(previous, scores(1));
        files::write(file, damaged);
        // Asked before the restart, which uses up the name. Files set aside in earlier rounds are
        // still in the folder.
        const files::Path aside = files::asideName(file);
        LocalStore& store = restart();
        EXPECT_EQ(best(store), 1);
        EXPECT_TRUE(host->logged(aside.string()));
        EXPECT_TRUE(host->logged("Going on from the previous generation"));
        EXPECT_EQ(files::read(aside), damaged);

        // The previous generation stays as it is until there is a current one again.
        store.set("best", 3);
        store.flush();
        EXPECT_EQ(files::read(previous), scores(1));
        EXPECT_EQ(best(restart()), 3);
    }
}

TEST_F(LocalStoreTest, ContentsThatTheGameCannotUseGoBackAGenerationAndThenToNothing) {
    files::write(previous, scores(1));
    files::write(file, scores(2));
    LocalStore& store = restart();
    // These contents decode without trouble, and it is the caller that rejects them. The first
    // call falls back from 2 to 1, the second from 1 to an empty store.
    store.setAside("too good to be true");
    EXPECT_EQ(best(store), 1);
    EXPECT_TRUE(host->logged("too good to be true"));
    store.setAside("still too good");
    EXPECT_EQ(best(store), -1);
    EXPECT_THAT(names(), testing::ElementsAre("scores.store.damaged", "scores.store.previous.damaged"));

    store.set("best", 3);
    store.flush();
    EXPECT_EQ(best(restart()), 3);
    // There was no current file to keep when the flush wrote the new one.
    EXPECT_FALSE(files::exists(previous));
}

TEST_F(LocalStoreTest, WhatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
    // A readable previous generation is there, yet it must not take over: the store stays empty at
    // -1, because the unreadable file may still hold the newer score.
    files::write(previous, scores(1));
    // Reading a pipe would wait for a writer that never comes.
    for (const bool pipe : {false, true}) {
        if (pipe)
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        else
            files::createFolder(file);
        LocalStore& store = restart();
        EXPECT_EQ(best(store), -1);
        EXPECT_TRUE(host->logged("not written over"));
        store.set("best", 3);
        EXPECT_FALSE(store.flush());
        EXPECT_THAT(names(), testing::ElementsAre("scores.store", "scores.store.previous"));
        EXPECT_EQ(files::read(previous), scores(1));
        // Makes room for the pipe of the second round.
        files::remove(file);
    }
}

TEST_F(LocalStoreTest, TheNextRunRemovesWhatAKilledWriteLeft) {
    files::write(file, scores(1));
    // Runs in a child, so that the kill and the file size limit do not hit the test itself. The
    // value of 1 MiB crosses the limit of 64 KiB in the middle of the write.
    const int status = test::ChildProcess([&] {
                           LocalStore& store = restart();
                           store.set("best", std::string(1 << 20, '9'));
                           // The file grows past the limit while it is written.
                           rlimit limit{};
                           getrlimit(RLIMIT_FSIZE, &limit);
                           limit.rlim_cur = 1 << 16;
                           setrlimit(RLIMIT_FSIZE, &limit);
                           std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
                           store.flush();
                       }).wait();
    ASSERT_EQ(status, -SIGKILL);
    // The old file and the draft of the killed write.
    ASSERT_EQ(names().size(), 2);

    // A draft of a program that is still running is its own.
    const std::string running = concat("scores.store.", getpid(), ".tmp");
    const std::string unknown = "scores.store.notes.tmp";
    for (const std::string& name : {running, unknown})
        files::write(storage / name, Bytes{1});
    EXPECT_EQ(best(restart()), 1);
    EXPECT_THAT(names(), testing::ElementsAre("scores.store", running, unknown));
}

TEST_F(LocalStoreTest, AFailedFlushIsReportedAndTheNextTriesAgain) {
    folder.write("data", "a file where the folder should be");
    LocalStore& store = restart();
    store.set("best", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(host->logged("Failed to save"));
    files::remove(storage);
    // Nothing was set since the failure, so the store must still count its contents as unsaved.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(best(restart()), 4);
}

} // namespace
} // namespace qel
