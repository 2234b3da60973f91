// Each byte of the two stores that the game keeps, changed in turn and read by the game's own loading code.

#include "framework/apis/local/LocalAchievements.h"
#include "framework/save/SaveManager.h"
#include "game/QelAchievements.h"
#include "game/data/QelGameSave.h"
#include "game/data/QelGameStats.h"
#include "platform/core/Error.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace qel::test {
namespace {

/// In a saved game, where the header, the name of the list of slots and the list's start are, every other
/// value is tried; after that a few. A store of achievements is small enough for every value everywhere.
constexpr std::size_t EVERY_VALUE_IN_A_SAVE_BELOW = 32;

std::vector<std::uint8_t> changesOf(std::uint8_t byte, std::size_t position, std::size_t everyValueBelow) {
    std::vector<std::uint8_t> values;
    if (position < everyValueBelow) {
        for (int value = 0; value < 256; ++value)
            values.push_back(static_cast<std::uint8_t>(value));
    } else {
        values = {static_cast<std::uint8_t>(byte ^ 0x01), static_cast<std::uint8_t>(byte ^ 0x80),
                  static_cast<std::uint8_t>(~byte)};
    }
    std::erase(values, byte);
    return values;
}

/// Thousands of runs go by, each with folders of its own: they are quicker in memory, where there is such a
/// place. Each test is a process of its own.
struct FoldersInMemory {
    FoldersInMemory() {
        if (files::isFolder(MEMORY))
            setenv("TMPDIR", MEMORY, 1);
    }
    ~FoldersInMemory() { unsetenv("TMPDIR"); }

    static constexpr const char* MEMORY = "/dev/shm";
};

/// Thousands of these go by, so there is no syncing.
void put(const files::Path& file, ByteView contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
}

/// How each changed store was taken.
struct Outcomes {
    int same = 0;
    int previous = 0;
    /// Neither, with a line in the log, or without.
    int reported = 0;
    int silent = 0;
};

/// Changes each byte of the current generation of a store to each of its `changesOf`, and has `read` take
/// it in a new run. That answers whether it found the current contents, the previous or neither.
template <class Read>
Outcomes changeEachByte(const files::Path& storage, const std::string& name, std::size_t everyValueBelow,
                        Read read) {
    const files::Path file = storage / (name + ".store");
    const files::Path aside = file.string() + ".damaged";
    const Bytes current = files::read(file).value();
    Outcomes outcomes;
    for (std::size_t position = 0; position < current.size(); ++position) {
        for (const std::uint8_t value : changesOf(current[position], position, everyValueBelow)) {
            Bytes changed = current;
            changed[position] = value;
            put(file, changed);

            const HeadlessHost host({.storageFolder = storage});
            const std::optional<bool> found = read();
            const bool setAside =
                files::read(aside) == changed && host.logged("Going on from the previous generation");
            if (found == true && host.logLines().empty()) {
                ++outcomes.same;
            } else if (found == false && setAside) {
                ++outcomes.previous;
            } else {
                ++(host.logLines().empty() ? outcomes.silent : outcomes.reported);
                if (outcomes.reported + outcomes.silent <= 10)
                    ADD_FAILURE() << "Byte " << position << " as " << int{value} << " was read as "
                                  << (found ? *found ? "the current contents" : "the previous" : "neither");
            }
            files::remove(aside);
        }
    }
    return outcomes;
}

void record(const Outcomes& outcomes) {
    testing::Test::RecordProperty("same", outcomes.same);
    testing::Test::RecordProperty("previous", outcomes.previous);
    testing::Test::RecordProperty("reported", outcomes.reported);
    testing::Test::RecordProperty("silent", outcomes.silent);
    EXPECT_EQ(outcomes.reported + outcomes.silent, 0);
}

TEST(DamagedStores, EachChangedByteOfASavedGameGivesTheGameOrTheOneSavedBefore) {
    const FoldersInMemory memory;
    const TempFolder folder;
    QelGameSave::registerClasses();
    const auto game = [](std::uint32_t time) {
        QelGameSave save{.hasStarted = true, .musicVolume = 0.5};
        save.museum->time = time;
        save.ghostsFoundLookup.set(4, true);
        save.hospital->hauntsUsedLookup[65].set(1, true);
        return save;
    };
    {
        const HeadlessHost host({.storageFolder = folder.path()});
        for (std::uint32_t time : {1000, 2000})
            SaveManager::saveToSlot(std::make_shared<const Bytes>(game(time).encode()),
                                    QelGameStats::saveSlotID);
    }

    const QelGameSave previous = game(1000);
    const QelGameSave current = game(2000);
    const auto load = [&]() -> std::optional<bool> {
        SaveManager::loadAllSlots();
        const SharedBytes slot = SaveManager::loadFromSlot(QelGameStats::saveSlotID);
        try {
            const QelGameSave found = slot ? QelGameSave::decode(*slot) : QelGameSave();
            if (found == current)
                return true;
            if (found == previous)
                return false;
        } catch (const Error&) {
        }
        return std::nullopt;
    };
    record(changeEachByte(folder.path(), SaveManager::saveLocation, EVERY_VALUE_IN_A_SAVE_BELOW, load));
}

/// The game's achievements, as it starts them.
void addAll(LocalAchievements& service) {
    for (const auto& [name, id] : QelAchievements::ALL)
        service.addAchievement(name, id);
}

std::vector<double> progressOf(const LocalAchievements& service) {
    std::vector<double> progress;
    for (const AchievementData& achievement : service.achievementsList)
        progress.push_back(achievement.progress);
    return progress;
}

TEST(DamagedStores, EachChangedByteOfTheAchievementsGivesThemOrThoseStoredBefore) {
    const FoldersInMemory memory;
    const TempFolder folder;
    std::vector<std::vector<double>> generations;
    {
        const HeadlessHost host({.storageFolder = folder.path()});
        LocalAchievements service;
        addAll(service);
        service.loadAchievements();
        for (const char* name : {QelAchievements::SPIRIT_LEVEL, QelAchievements::THE_FINAL_CURTAIN}) {
            service.submitAchievement(name);
            generations.push_back(progressOf(service));
        }
    }

    record(changeEachByte(folder.path(), "achievementsData", SIZE_MAX, [&]() -> std::optional<bool> {
        LocalAchievements service;
        addAll(service);
        service.loadAchievements();
        if (progressOf(service) == generations[1])
            return true;
        if (progressOf(service) == generations[0])
            return false;
        return std::nullopt;
    }));
}

} // namespace
} // namespace qel::test
