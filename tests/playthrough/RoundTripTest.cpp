// QEL_ROUND_TRIPS sets the number of trips.

#include "game/town/buildings/Building.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Text.h"
#include "platform/render/TexturePage.h"
#include "platform/sound/RecordingOutput.h"
#include "playthrough/Setting.h"
#include "support/Allocations.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// Under the sanitizers a trip takes seconds, and they find lost memory by themselves.
#ifdef __SANITIZE_ADDRESS__
constexpr int TRIPS = 2;
#else
constexpr int TRIPS = 50;
#endif
/// Some trips go on into a building and end inside an object.
constexpr int LONG_TRIP_EVERY = 10;
/// Freed blocks that the allocator keeps at hand count as used, and can come to nearly this.
constexpr std::size_t MEMORY_LEEWAY = 256 * 1024;

class RoundTrips : public testing::TestWithParam<Build> {
protected:
    void makeTrip(bool isLong) {
        tour.continueGame();
        if (isLong) {
            pilot.travelTo(Building::BUILDING_HOSPITAL);
            ASSERT_TRUE(pilot.possess(*RealGame::building().hauntables->hauntableList.at(0)));
            pilot.tap(Control::Right);
        }
        tour.quitToTitle();
        collectPlaybacks();
    }

    /// Takes the host's record of sounds, which would grow, and keeps what still plays.
    void collectPlaybacks() {
        RecordingOutput& audio = game.host.recordedAudio();
        for (const RecordingOutput::Record& record : audio.records())
            _playbacks.push_back(record.playback);
        audio.clearRecords();
        std::erase_if(_playbacks, [](const auto& held) { return !held->isPlaying(); });
    }

    /// Once the sounds of the town have died away.
    std::map<std::string, std::size_t> takeStock() {
        game.runSeconds(10);
        collectPlaybacks();
        return {{"players", MoktoPlayerController::playerCount()},
                {"textures", TexturePage::liveCount()},
                {"timers", game.host.timerCount()},
                {"playbacks", _playbacks.size()}};
    }

    RealGame game{GetParam()};
    Pilot pilot{game};
    Tour tour{game, pilot};

private:
    std::vector<std::shared_ptr<Playback>> _playbacks;
};

TEST_P(RoundTrips, BetweenTitleAndTownLeaveNothingBehind) {
    // The first visits load what is kept for the whole run.
    game.skipToTown();
    tour.quitToTitle();
    makeTrip(true);
    const auto stock = takeStock();
    const std::size_t memory = heapBytes();

    for (int trip = 0; trip < setting("QEL_ROUND_TRIPS", TRIPS); ++trip)
        makeTrip(trip % LONG_TRIP_EVERY == 0);

    EXPECT_EQ(takeStock(), stock);
    EXPECT_LE(heapBytes(), memory + MEMORY_LEEWAY);
    RecordProperty("stock", testing::PrintToString(stock));
    RecordProperty("heap", concat(memory, " to ", heapBytes()));
}

INSTANTIATE_TEST_SUITE_P(On, RoundTrips, testing::Values(Build::Desktop, Build::Console),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
