#include "platform/storage/LocalStore.h"

#include "platform/host/headless/HeadlessHost.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

class LocalStoreTest : public testing::Test {
protected:
    /// The store as a new run of the program finds it.
    LocalStore& restart() {
        host.emplace(HeadlessOptions{.storageFolder = storage});
        return LocalStore::open("scores");
    }

    static double best(const LocalStore& store) {
        return store.find("best") ? *store.find("best")->number() : -1;
    }

    const test::TempFolder folder;
    const files::Path storage = folder.path() / "data";
    const files::Path file = storage / "scores.store";
    std::optional<HeadlessHost> host;
};

TEST_F(LocalStoreTest, KeepsWhatWasFlushedForTheNextRun) {
    LocalStore& store = restart();
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(files::exists(file));
    store.set("best", 0.5);
    EXPECT_TRUE(store.flush());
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
    store.flush();
    while (!host->logged("Failed to save"))
        host->runFrames();

    files::remove(storage);
    for (int score = 1; score <= 20; ++score) {
        store.set("best", score);
        store.flush();
    }
    EXPECT_EQ(best(restart()), 20);
}

TEST_F(LocalStoreTest, AnUnreadableFileIsKeptAsideAndReported) {
    amf::Object object;
    object.set("best", 0.5);
    Bytes cutShort = amf::encode(amf::Value(object));
    cutShort.pop_back();

    for (const Bytes& damaged : {Bytes{}, cutShort, amf::encode(amf::Value(7))}) {
        files::write(file, damaged);
        const files::Path aside = files::asideName(file);
        LocalStore& store = restart();
        EXPECT_EQ(best(store), -1);
        EXPECT_TRUE(host->logged(aside.string()));
        store.set("best", 3);
        store.flush();
        EXPECT_EQ(files::read(aside), damaged);
        EXPECT_EQ(best(restart()), 3);
    }
}

TEST_F(LocalStoreTest, AFailedFlushIsReportedAndTheNextTriesAgain) {
    folder.write("data", "a file where the folder should be");
    LocalStore& store = restart();
    store.set("best", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(host->logged("Failed to save"));
    files::remove(storage);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(best(restart()), 4);
}

} // namespace
} // namespace qel
