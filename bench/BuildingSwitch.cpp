// The wait behind the closed iris: one building let go, the next one read, uploaded, saved and drawn.

#include "game/screens/GameScreen.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "harness/Bench.h"
#include "harness/WindowedGame.h"

#include <algorithm>

namespace qel::bench {
namespace {

constexpr int ROUND_TRIPS = 3;

/// The time from the start of the frame in which the building is changed to the first picture of the next.
double timeToEnter(WindowedGame& game, const Building& next) {
    const Building& from = game.building();
    game.ghost().position.x = &next == from.buildingLeft ? from.camBounds.left() : from.camBounds.right();
    game.ghost().velocity = {};

    const GameScreen& screen = *game.screen<GameScreen>();
    double time = 0;
    while (screen.currentBuilding() != &next || screen.isLoadingBuilding()) {
        const double frame = millisecondsOf([&] { game.host.runFrames(); });
        if (screen.isLoadingBuilding()) // The pauses between atlases count too.
            time += frame + FRAME_MILLISECONDS;
        else if (screen.currentBuilding() == &next)
            time += frame;
    }
    time += millisecondsOf([&] { game.show(); });
    game.runSeconds(1);
    return time;
}

void measure(Report& report) {
    WindowedGame game;
    game.skipToTown();
    game.show();

    std::map<std::string, std::vector<double>> times;
    for (int trip = 0; trip < ROUND_TRIPS; ++trip) {
        for (const auto side : {&Building::buildingLeft, &Building::buildingRight}) {
            while (const Building* next = game.building().*side)
                times[next->buildingName].push_back(timeToEnter(game, *next));
        }
    }
    for (const auto& [name, entries] : times)
        report.atMost("into the " + name + ", slowest", std::ranges::max(entries), 250, "ms");
}

const Benchmark benchmark("building switch", measure);

} // namespace
} // namespace qel::bench
