#include "framework/assets/sources/FileAssetSource.h"
#include "harness/Bench.h"
#include "platform/sound/Mixer.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

#include <array>

namespace qel::bench {
namespace {

constexpr double CLICK_MILLISECONDS = 150;
constexpr double PIECE_MILLISECONDS = 180'000;
constexpr int BUFFER_FRAMES = 1024;

/// Empty MP3 frames of 44,100 Hz stereo at 128 kbit/s: as many bytes as music of that length.
Bytes silentMp3(double milliseconds) {
    constexpr double FRAME_MILLISECONDS = 1152 / 44.1;
    constexpr std::array<std::uint8_t, 417> FRAME{0xFF, 0xFB, 0x90, 0x00};
    Bytes mp3;
    for (double time = 0; time < milliseconds; time += FRAME_MILLISECONDS)
        mp3.insert(mp3.end(), FRAME.begin(), FRAME.end());
    return mp3;
}

void measureStarts(Report& report) {
    constexpr int STARTS = 1000;
    const test::TempFolder folder;
    files::write(folder.path() / "click.mp3", silentMp3(CLICK_MILLISECONDS));
    files::write(folder.path() / "piece.mp3", silentMp3(PIECE_MILLISECONDS));
    FileAssetSource source(folder.path().string() + "/", false);

    // All that a start asks of the game's thread: finding the file, opening it and handing it to the mixer.
    const auto start = [&](Mixer& mixer, const std::string& id, double startTime) {
        return millisecondsOf([&] { mixer.play(source.loadSound(id), {.startTime = startTime}); });
    };
    std::vector<double> clicks, pieces;
    for (int i = 0; i < STARTS; ++i) {
        Mixer first, second;
        clicks.push_back(start(first, "click.mp3", 0));
        pieces.push_back(start(second, "piece.mp3", PIECE_MILLISECONDS / 2));
    }
    const double click = percentile(clicks, 0.5);
    report.note("starting a click", 1000 * click, "microseconds");
    report.atMost("starting a three-minute piece, against a click", percentile(pieces, 0.5) / click, 1.1,
                  "times");

    // The audio thread finds the place, and must do so before the device runs dry.
    std::vector<double> seeks;
    std::vector<float> buffer(2 * BUFFER_FRAMES);
    for (int i = 0; i < 21; ++i) {
        Mixer mixer;
        start(mixer, "piece.mp3", PIECE_MILLISECONDS - 1000);
        seeks.push_back(millisecondsOf([&] { mixer.mix(buffer); }));
    }
    report.atMost("mixing its first buffer from its last second", percentile(seeks, 0.5),
                  1000.0 * BUFFER_FRAMES / Mixer::DEFAULT_SAMPLE_RATE, "ms");
}

const Benchmark starts("starting sounds", measureStarts);

} // namespace
} // namespace qel::bench
