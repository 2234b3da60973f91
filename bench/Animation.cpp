/*
 * Times two costs of animation clips: playing many copies of one at once, and reading one from its
 * bytes. Both measurements build their clip with the same function, which nests timelines and then
 * writes a new matrix and picture number into frame after frame. The player benchmark shares one
 * clip and one texture list among its players, advances them all, then renders them all. The
 * reading benchmark encodes a far longer clip beforehand, so that its timing covers the reading
 * alone.
 */
#include "harness/Bench.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "support/ClipBuilder.h"

namespace qel::bench {
namespace {

constexpr int DEPTH = 5;
constexpr int IMAGES_PER_LEVEL = 6;
constexpr int TEXTURES = DEPTH * IMAGES_PER_LEVEL;

/// Five timelines, one inside the other. Each moves six images, half of them addressable, and one of
/// them changes its picture on every frame.
std::shared_ptr<MoktoClip> makeNestedClip(int frames) {
    std::vector<test::ClipPart> inner;
    for (int level = 0; level < DEPTH; ++level) {
        for (int i = 0; i < IMAGES_PER_LEVEL; ++i)
            inner.push_back(test::image(i % 2 ? concat("image", i) : "", level * IMAGES_PER_LEVEL + i));
        // Each level wraps what came before, so the next one starts with that timeline and adds
        // its images behind it. The levels hold 6, 7, 7, 7 and 7 parts, 34 in all.
        inner = {test::timeline("inner", frames, inner)};
    }
    const auto clip = test::makeClip(inner.front());
    for (MoktoTimeline& timeline : clip->timelineLibrary) {
        for (int frame = 1; frame <= frames; ++frame) {
            for (MoktoLayer& layer : timeline.frames[frame].layers)
                layer.matrix = Matrix::rotation(frame * 0.1).then(Matrix::translation(frame * 0.3, 0.7));
            // The last part of a level is an image, never the nested timeline. The remainder stays
            // within 0 to 29, the indices of the textures that the players are given.
            timeline.frames[frame].layers.back().libraryID = frame % TEXTURES;
        }
    }
    return clip;
}

void measurePlayers(Report& report) {
    constexpr int PLAYERS = 100;
    constexpr int FRAMES = 600;
    const auto clip = makeNestedClip(20);
    const auto textures = std::make_shared<TextureList>();
    for (int i = 0; i < TEXTURES; ++i)
        textures->push_back(Texture::fromColour(8, 8, Colour::rgb(0xFFFFFF)));

    std::vector<std::unique_ptr<MoktoPlayer>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        MoktoPlayer& player = *players.emplace_back(std::make_unique<MoktoPlayer>(clip));
        player.setTextureList(textures);
    }

    // A step so long that every timeline advances, and so every player redraws, each time.
    const std::function<void()> frame = [&] {
        for (const auto& player : players)
            player->update(MoktoPlayerTimelineState::defaultFrameLength + 1);
        for (const auto& player : players)
            player->render();
    };
    std::vector<double> times;
    for (int i = 0; i < FRAMES; ++i)
        times.push_back(millisecondsOf(frame));

    report.atMost("100 players stepped and rendered", 100 * percentile(times, 0.5) / FRAME_MILLISECONDS, 2,
                  "% of a frame");
    // Counted after the 600 timed frames, so allocations made just once, early on, do not appear
    // here.
    report.atMost("heap allocations in a frame", static_cast<double>(allocationsOf(frame)), 0);
}

void measureReading(Report& report) {
    constexpr int LAYERS = 200'000;
    // 200,000 / 34 gives 5,882 frames, and so 199,988 layers.
    const Bytes bytes = MoktoFormatter::getAmfFile(*makeNestedClip(LAYERS / (TEXTURES + DEPTH - 1)));
    report.note("200,000 layers, as in the whole town, read and validated",
                millisecondsPerCall([&] { MoktoFormatter::getFromAmfBytes(bytes); }), "ms");
}

const Benchmark players("animation players", measurePlayers);
const Benchmark reading("animation files", measureReading);

} // namespace
} // namespace qel::bench
