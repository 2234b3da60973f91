// The most memory that the process ever holds on a tour of all the screens and buildings. With software
// OpenGL, as in scripts/bench, that includes the driver and every texture.

#include "game/screens/CreditsScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TownPlan.h"
#include "game/screens/TutorialScreen.h"
#include "harness/Bench.h"
#include "harness/WindowedGame.h"

#include <sys/resource.h>

namespace qel::bench {
namespace {

constexpr int ROUNDS = 2;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

template <class Screen>
void visit(WindowedGame& game) {
    game.game->screenManager()->replaceScreen(std::make_unique<Screen>());
    game.await<Screen>();
    game.runSeconds(2);
    game.show();
}

void measure(Report& report) {
    WindowedGame game;
    game.show();
    report.note("at the title", peakMegabytes(), "MB");

    for (int round = 0; round < ROUNDS; ++round) {
        visit<CreditsScreen>(game);
        visit<TutorialScreen>(game);
        game.skipToTown();
        for (const BuildingPlan& building : townPlan()) {
            game.skipTo(building.id);
            game.show();
        }
        visit<EndingScreen>(game);
        visit<FinalScreen>(game);
    }
    report.atMost("peak memory", peakMegabytes(), 400, "MB");
}

const Benchmark benchmark("memory", measure);

} // namespace
} // namespace qel::bench
