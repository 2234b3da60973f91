#include "framework/save/SaveManager.h"
#include "game/data/QelGameStats.h"
#include "game/screens/TitleScreen.h"
#include "game/town/buildings/Building.h"
#include "platform/storage/Files.h"
#include "support/ChildProcess.h"
#include "support/Installation.h"
#include "support/StoredGame.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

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
    QelGameSave save{.hasStarted = true};
    save.museum->time = number;
    save.hauntableUsage.set(static_cast<int>(number % 100), 1);
    return save;
}

/// One run of a program that does nothing but save. `finished` is the last save that is known to be whole.
void saveForEver(const std::filesystem::path& storage, std::atomic<std::uint32_t>& finished) {
    const HeadlessHost host({.storageFolder = storage});
    QelGameSave::registerClasses();
    std::uint32_t number = 0;
    if (const SharedBytes stored = SaveManager::loadFromSlot(QelGameStats::saveSlotID)) {
        const QelGameSave found = QelGameSave::decode(*stored);
        number = found.museum->time;
        ASSERT_EQ(found.encode(), numberedSave(number).encode());
    }
    ASSERT_TRUE(number == finished || number == finished + 1) << number << " after " << finished;

    for (;; finished = number)
        SaveManager::saveToSlot(std::make_shared<const Bytes>(numberedSave(++number).encode()),
                                QelGameStats::saveSlotID);
}

TEST(Saving, AfterAKillAtAnyMomentTheNextRunFindsTheOldSaveOrTheNew) {
    constexpr int KILLS = 200;
    constexpr int LATEST_MICROSECONDS = 5000;
    const TempFolder folder;
    const std::filesystem::path storage = folder.path() / "storage";
    // A killed host cannot clear up after itself.
    setenv("TMPDIR", folder.path().c_str(), 1);
    void* shared =
        mmap(nullptr, sizeof(std::uint32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& finished = *new (shared) std::atomic<std::uint32_t>(0);

    std::mt19937 chance;
    for (int kill = 0; kill <= KILLS; ++kill) {
        const std::uint32_t before = finished;
        ChildProcess run([&] { saveForEver(storage, finished); });
        while (finished == before && run.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % LATEST_MICROSECONDS));
        ASSERT_EQ(run.stop(SIGKILL), -SIGKILL);
    }
    RecordProperty("drafts", static_cast<int>(files::list(storage).size()) - 1);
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
    const rlimit full{100, roomy.rlim_max};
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
