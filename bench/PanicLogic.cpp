// All that a frame costs before it reaches the graphics driver, when the game is at its busiest.

#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/BuildingPeople.h"
#include "harness/Bench.h"
#include "harness/Panic.h"
#include "platform/core/Text.h"

namespace qel::bench {
namespace {

constexpr int FRAMES = 1200;

void measure(Report& report) {
    test::RealGame game;
    game.skipToTown();
    const BuildingPlan& fullest = *peopledBuildings().front();
    Panic panic(game, fullest);

    std::vector<double> shares, people;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Stirring happens outside the timed part, so its own cost is not charged to the game.
        panic.stir();
        const double time = millisecondsOf([&] {
            game.host.runFrames();
            // Called for the work of making the list; the result is dropped, and nothing is shown.
            game.host.drawList();
        });
        // In per cent, so a step that takes a quarter of a frame is stored as 25.
        shares.push_back(100 * time / FRAME_MILLISECONDS);
        people.push_back(static_cast<double>(game.building().people->personList.size()));
    }
    report.note(concat("people running about the ", fullest.name, ", median"), percentile(people, 0.5));
    report.atMost("logic and draw list, median", percentile(shares, 0.5), 2, "% of a frame");
    // Of 1,200 frames, about 12 may be slower than this figure.
    report.atMost("logic and draw list, 99th percentile", percentile(shares, 0.99), 6, "% of a frame");
}

const Benchmark benchmark("panic logic", measure);

} // namespace
} // namespace qel::bench
