/*
 * Checks that a save survives a process killed while writing, a disk without room and a store cut
 * in half. For the first, a child process saves numbered games in an endless loop until the parent
 * kills it, and each new run begins by checking what the last one left in the same folder.
 * Progress passes between the processes through a shared memory page, which outlives each child.
 * The other two tests drive the real game and look at its files.
 */
#include "framework/save/SaveManager.h"
#include "game/data/QelGameStats.h"
#include "game/screens/TitleScreen.h"
#include "game/town/buildings/Building.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"
#include "support/ChildProcess.h"
#include "support/Installation.h"
#include "support/StoredGame.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>

namespace qel::test {
namespace {

/// Saves of different lengths, each known by its number.
QelGameSave numberedSave(std::uint32_t number) {
    // The number sits in the museum's time, so a reader can take it from there, build the same
    // save again and compare all the bytes. Save 205, for example, has time 205 and sets usage
    // entry 5.
    QelGameSave save{.hasStarted = true};
    save.museum->time = number;
    save.hauntableUsage.set(static_cast<int>(number % 100), 1);
    return save;
}

/// The number of the save in a generation of the store; 0 if there is none.
std::uint32_t numberIn(const std::filesystem::path& store) {
    const std::optional<Bytes> stored = files::read(store);
    if (!stored)
        return 0;
    const amf::Object contents = storefile::decode(*stored);
    const amf::Value* list = contents.find("saveSlots");
    const auto slots = amf::decode<std::vector<SharedBytes>>(amf::encode(*list));
    const QelGameSave found = QelGameSave::decode(*slots.at(QelGameStats::saveSlotID));
    EXPECT_EQ(found.encode(), numberedSave(found.museum->time).encode());
    return found.museum->time;
}

/// What a killed write has left in the storage folder.
int draftsIn(const std::filesystem::path& storage) {
    return static_cast<int>(std::ranges::count_if(
        files::list(storage), [](const std::filesystem::path& file) { return file.extension() == ".tmp"; }));
}

/// Counts shared by the test and its runs.
struct Shared {
    /// The last save that is known to be on the disk.
    std::atomic<std::uint32_t> finished = 0;
    /// Runs that found a draft left by the run before them.
    std::atomic<int> draftsFound = 0;
};

/// One run of a program that does nothing but save, on the writer thread of the real program.
void saveForEver(const std::filesystem::path& storage, Shared& shared) {
    // Adds 1 at most, however many drafts there are. It has to come before the host starts, as a
    // check further down expects the drafts to be gone by then.
    shared.draftsFound += draftsIn(storage) > 0;
    HeadlessHost host({.storageFolder = storage, .savesInBackground = true});
    QelGameSave::registerClasses();
    std::uint32_t number = 0;
    if (const SharedBytes stored = SaveManager::loadFromSlot(QelGameStats::saveSlotID)) {
        const QelGameSave found = QelGameSave::decode(*stored);
        number = found.museum->time;
        ASSERT_EQ(found.encode(), numberedSave(number).encode());
    }
    const std::uint32_t finished = shared.finished;
    // With finished at 7, the disk may hold 7, or 8 if the kill came after the file was written
    // but before finished was raised.
    ASSERT_TRUE(number == finished || number == finished + 1) << number << " after " << finished;
    // The write that was cut short may have kept its previous generation already.
    const std::filesystem::path store = saveFile(storage);
    const std::uint32_t previous = numberIn(store.string() + ".previous");
    // Normally 7 comes before 8. Both are 8 when the kill fell between keeping 8 as the previous
    // generation and putting 9 in its place. In the first run both are 0.
    ASSERT_TRUE(previous + 1 == number || previous == number) << previous << " before " << number;
    ASSERT_EQ(draftsIn(storage), 0);
    ASSERT_TRUE(host.logLines().empty()) << host.logLines().front();

    for (;;) {
        SaveManager::saveToSlot(std::make_shared<const Bytes>(numberedSave(++number).encode()),
                                QelGameStats::saveSlotID);
        // The save is written in the background, so the file itself is read until it has the
        // number. Raising finished any sooner could let a kill leave the disk one save behind it,
        // which the next run would refuse.
        while (numberIn(store) != number)
            host.runFrames(1);
        shared.finished = number;
    }
}

TEST(Saving, AfterAKillAtAnyMomentTheNextRunFindsTheOldSaveOrTheNewAndTheOneBefore) {
    constexpr int KILLS = 200;
    constexpr int LATEST_MICROSECONDS = 5000;
    const TempFolder folder;
    const std::filesystem::path storage = folder.path() / "storage";
    // A killed host cannot clear up after itself.
    setenv("TMPDIR", folder.path().c_str(), 1);
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Shared& shared = *new (memory) Shared;

    std::mt19937 chance;
    for (int kill = 0; kill <= KILLS; ++kill) {
        const std::uint32_t before = shared.finished;
        ChildProcess run([&] { saveForEver(storage, shared); });
        // A new finished save shows that the run's opening checks have passed; the random 0 to
        // 4,999 microseconds then move the kill about among the saves that follow. A run that
        // fails a check saves nothing, so the wait must also end when it stops running.
        while (shared.finished == before && run.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % LATEST_MICROSECONDS));
        ASSERT_EQ(run.stop(SIGKILL), -SIGKILL);
    }
    RecordProperty("saves", static_cast<int>(shared.finished));
    RecordProperty("kills during a write", shared.draftsFound);
    unsetenv("TMPDIR");
}

TEST(Saving, PlayGoesOnWhileTheDiskIsFullAndIsSavedOnceThereIsRoom) {
    const Installation installation;
    RealGame game(Build::Desktop, installation.options());
    Pilot pilot(game);
    game.skipToTown();
    const auto old = storedGame(installation.storage());

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 100 bytes, since an unprivileged process could not raise a
    // lowered hard limit again.
    const rlimit full{100, roomy.rlim_max};
    // Without this, a write past the limit would end the process by a signal instead of failing
    // with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    pilot.travelTo(Building::BUILDING_HOSPITAL);
    const std::uint32_t played = QelGameStats::clock.time;
    Tour tour(game, pilot);
    tour.quitToTitle();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_TRUE(game.host.logged("Failed to save"));
    EXPECT_EQ(storedGame(installation.storage()), old);

    tour.continueGame();
    // The disk still held the old save before the game went on, so this time can only have come
    // from memory.
    EXPECT_EQ(storedGame(installation.storage())->clock->time, played);
}

TEST(Saving, DamagedStoresAreKeptAsideAndANewGameCanBePlayed) {
    const Installation installation;
    inAnEarlierRun([&] { RealGame(Build::Desktop, installation.options()).skipToTown(); });
    const std::filesystem::path save = saveFile(installation.storage());
    const std::filesystem::path achievements = installation.storage() / "achievementsData.store";
    std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);
    const Bytes damaged = files::read(save).value();
    files::write(achievements, damaged);

    RealGame game(Build::Desktop, installation.options());
    EXPECT_FALSE(game.screen<TitleScreen>()->hasSave());
    game.skipToTown();
    EXPECT_TRUE(storedGame(installation.storage())->hasStarted);
    for (const auto& file : {save, achievements})
        EXPECT_EQ(files::read(file.string() + ".damaged"), damaged) << file;
}

} // namespace
} // namespace qel::test
