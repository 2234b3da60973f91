/*
 * Saves byte records to numbered slots and checks what a later run finds, for both save methods
 * and for files that are damaged or cannot be written. The save manager is static, so a restart is
 * played by building a new host over the same storage folder and reading the slots again. Data
 * that cannot be read must be kept in a file of its own, not overwritten. The last test writes
 * store files by hand to try contents that decode but hold no usable slots.
 */
#include "framework/save/SaveManager.h"

#include "platform/host/headless/HeadlessHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StoreFile.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

const auto RECORD = std::make_shared<const Bytes>(Bytes{1, 2, 3});

class SaveManagerTest : public testing::TestWithParam<int> {
protected:
    SaveManagerTest() {
        SaveManager::saveMethod = GetParam();
        host.emplace(options);
    }

    /// As if the game had been ended and started again.
    void restart() {
        // emplace() destroys the old host before building the new one, so the two never share the
        // folder. Without the reload below, the static slots could still answer from memory.
        host.emplace(options);
        SaveManager::loadAllSlots();
    }

    // Compares whole files, so a store that merely contains these bytes among others does not
    // count.
    int filesHolding(const Bytes& contents) const {
        int count = 0;
        for (const auto& file : files::list(options.storageFolder))
            count += files::read(file) == contents;
        return count;
    }

    test::TempFolder folder;
    // The initializer reads the folder's path, so `folder` has to be declared first. The host
    // comes last and is therefore gone before its folder is.
    HeadlessOptions options{.storageFolder = folder.path() / "storage"};
    std::optional<HeadlessHost> host;
};

TEST_P(SaveManagerTest, SlotsOutlastTheRun) {
    EXPECT_EQ(SaveManager::loadFromSlot(1), nullptr);
    EXPECT_FALSE(SaveManager::hasSaveData());
    SaveManager::saveToSlot(RECORD, 3);
    // An empty record still counts as data: slot 1 reports true after the restart.
    SaveManager::saveToSlot(std::make_shared<Bytes>(), 1);
    // Within a run the slot hands back the very object that was saved; after a restart only the
    // contents can be equal.
    EXPECT_EQ(SaveManager::loadFromSlot(3), RECORD);

    restart();
    EXPECT_TRUE(SaveManager::hasSaveData());
    EXPECT_TRUE(SaveManager::slotHasData(1));
    EXPECT_FALSE(SaveManager::slotHasData(2));
    EXPECT_EQ(*SaveManager::loadFromSlot(3), *RECORD);
}

// Each test runs in a process of its own, so this one's first slot operation is the first of the run.
TEST_P(SaveManagerTest, ASaveOnDiskIsKnownOnlyOnceTheSlotsAreRead) {
    test::inAnEarlierRun([] { SaveManager::saveToSlot(RECORD, 1); });
    // hasSaveData() does not read the disk itself, so it misses the earlier run's save until
    // slotHasData() has caused the slots to be read.
    EXPECT_FALSE(SaveManager::hasSaveData());
    EXPECT_TRUE(SaveManager::slotHasData(1));
    EXPECT_TRUE(SaveManager::hasSaveData());
}

TEST_P(SaveManagerTest, AnUnreadableSaveIsKeptAsideAndCountsAsNone) {
    SaveManager::saveToSlot(RECORD, 1);
    const files::Path file = files::list(options.storageFolder).at(0);
    Bytes damaged = *files::read(file);
    // Cutting off the last two bytes leaves a file that no longer decodes.
    damaged.resize(damaged.size() - 2);
    files::write(file, damaged);

    restart();
    EXPECT_FALSE(SaveManager::hasSaveData());
    EXPECT_FALSE(host->logLines().empty());
    // This new save must not replace the damaged bytes, which have to remain in exactly one file.
    SaveManager::saveToSlot(RECORD, 1);
    EXPECT_EQ(filesHolding(damaged), 1);
}

TEST_P(SaveManagerTest, ASlotSetAsideIsKeptOnceAndLeavesTheOthers) {
    SaveManager::saveToSlot(RECORD, 1);
    SaveManager::saveToSlot(RECORD, 2);
    SaveManager::setSlotAside(1, "too many ghosts");
    EXPECT_TRUE(host->logged("too many ghosts"));

    restart();
    // Slot 1 is already empty in this run, so the second call must not leave a second copy.
    SaveManager::setSlotAside(1, "again");
    EXPECT_FALSE(SaveManager::slotHasData(1));
    EXPECT_TRUE(SaveManager::slotHasData(2));
    EXPECT_EQ(filesHolding(*RECORD), 1);
}

TEST_P(SaveManagerTest, AFailedSaveIsLoggedAndPlayGoesOn) {
    // Reading first, while nothing is in the way, leaves the save below as the only step that can
    // fail.
    SaveManager::loadAllSlots();
    // A plain file takes the storage folder's path, so nothing can be written beneath it. The
    // record stays in memory all the same.
    folder.write("storage", "a file where the folder should be");
    SaveManager::saveToSlot(RECORD, 1);
    EXPECT_FALSE(host->logLines().empty());
    EXPECT_EQ(SaveManager::loadFromSlot(1), RECORD);
}

INSTANTIATE_TEST_SUITE_P(Methods, SaveManagerTest,
                         testing::Values(SaveManager::METHOD_SHARED_OBJECT, SaveManager::METHOD_FILE));

TEST(SaveManager, AStoreThatHoldsNoListOfSlotsIsKeptAsideAndThePreviousGenerationTakesOver) {
    const test::TempFolder folder;
    const files::Path current = folder.path() / "saveData.store";
    const files::Path previous = folder.path() / "saveData.store.previous";
    // Encodes a well-formed store with a single property, so that a rejection can only be due to
    // the property's name or value.
    const auto storeHolding = [](std::string_view property, amf::Value value) {
        amf::Object properties;
        properties.set(property, std::move(value));
        return storefile::encode(properties);
    };
    // Slot numbers are positions in this array: position 0 is empty and slot 1 holds the record.
    const amf::Array slots{.dense = {nullptr, amf::Value(*RECORD)}};

    // Each current store fails differently: the wrong property name, no array at all, and an array
    // whose slot holds text instead of bytes.
    for (const auto& [property, value] : std::vector<std::pair<std::string, amf::Value>>{
             {"saveSlotz", slots},
             {"saveSlots", nullptr},
             {"saveSlots", amf::Array{.dense = {nullptr, "text"}}}}) {
        files::write(previous, storeHolding("saveSlots", slots));
        files::write(current, storeHolding(property, value));
        const HeadlessHost host({.storageFolder = folder.path()});
        SaveManager::loadAllSlots();
        const SharedBytes slot = SaveManager::loadFromSlot(1);
        ASSERT_TRUE(slot) << property;
        EXPECT_EQ(*slot, *RECORD);
        EXPECT_TRUE(host.logged("Going on from the previous generation")) << property;
        const files::Path aside = current.string() + ".damaged";
        EXPECT_EQ(files::read(aside), storeHolding(property, value));
        // Clears the name for the next round, whose check must read the file set aside then.
        files::remove(aside);
    }
}

} // namespace
} // namespace qel
