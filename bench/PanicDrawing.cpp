// A frame of a panic, drawn and shown at 1280 by 720, against the least that any frame costs.

#include "game/screens/TownPlan.h"
#include "harness/Bench.h"
#include "harness/Panic.h"
#include "harness/WindowedGame.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace qel::bench {
namespace {

constexpr int FRAMES = 400;

/// How many times over the quads of a list fill the screen, going by their boxes.
double layersOf(const DrawList& list) {
    double area = 0;
    // Takes the vertices one quad at a time, so their number must be a multiple of
    // VERTICES_PER_QUAD.
    for (auto rest = list.vertices(); !rest.empty(); rest = rest.subspan(DrawList::VERTICES_PER_QUAD)) {
        // The share of the screen that the quad's box spans along one axis. Clamping both ends
        // makes parts beyond the edge count for nothing: from -320 to 640 on a width of 1280 gives
        // 640 / 1280 = 0.5. A turned quad counts with its whole box, corners included.
        const auto extent = [&](float DrawList::Vertex::*axis, int size) {
            const auto [low, high] = std::ranges::minmax(rest.first(DrawList::VERTICES_PER_QUAD), {}, axis);
            return (std::clamp<double>(high.*axis, 0, size) - std::clamp<double>(low.*axis, 0, size)) / size;
        };
        area += extent(&DrawList::Vertex::x, list.width()) * extent(&DrawList::Vertex::y, list.height());
    }
    return area;
}

void measure(Report& report) {
    WindowedGame game;
    game.skipToTown();

    const int width = game.host.stageWidth(), height = game.host.stageHeight();
    const Image backdrop(Texture::fromColour(width, height, Colour::rgb(0x403070)));
    // Filled once and shown again in each frame, so building this list is not part of the time it
    // is compared by.
    DrawList oneQuad;
    oneQuad.begin(width, height);
    backdrop.draw(oneQuad);
    oneQuad.end();

    for (const BuildingPlan* building : peopledBuildings()) {
        Panic panic(game, *building);
        std::vector<double> frameTimes, quadTimes, layers;
        std::size_t calls = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            panic.stir();
            game.host.runFrames();
            // The logic has run by now, untimed. The game's picture and the single quad are timed
            // one after the other in the same pass, so that a slow spell of the machine weighs on
            // both.
            frameTimes.push_back(millisecondsOf([&] { game.show(); }));
            quadTimes.push_back(millisecondsOf([&] { game.show(oneQuad); }));
            const DrawList& list = game.host.drawList();
            // Keeps the worst frame, while the times and the filled area are reported as medians.
            calls = std::max(calls, list.batches().size());
            layers.push_back(layersOf(list));
        }

        const double median = percentile(frameTimes, 0.5);
        const auto figure = [&](const char* what) { return concat(building->name, ": ", what); };
        report.note(figure("a frame, median"), median, "ms");
        report.note(figure("screens filled, median"), percentile(layers, 0.5));
        // A ratio of two medians, not the median of ratios: 3 ms against 1.5 ms gives 2.
        report.atMost(figure("against one full-screen quad"), median / percentile(quadTimes, 0.5), 3,
                      "times");
        report.atMost(figure("most draw calls"), static_cast<double>(calls), 25);
    }
}

const Benchmark benchmark("panic drawing", measure);

} // namespace
} // namespace qel::bench
