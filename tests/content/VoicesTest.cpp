// Whether each ghost has a voice of its own: their moans, as the bake synthesises them, compared by the
// outline of their spectra.

#include "bake/core/Workspace.h"
#include "bake/sound/Filters.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/Spectrum.h"
#include "game/town/ghosts/GhostRoster.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iomanip>
#include <thread>

namespace qel::test {
namespace {

constexpr std::size_t WINDOW_LENGTH = 2048;
constexpr std::size_t HOP = WINDOW_LENGTH / 4;
constexpr int BANDS = 40;
constexpr double LOWEST_BAND = 60;
constexpr double HIGHEST_BAND = 8000;
constexpr int COEFFICIENTS = 12;
/// Frames this much quieter than the loudest are left out, as the gaps between syllables.
constexpr double QUIETEST_FRAME_DECIBELS = -30;
/// A band this much quieter than the loudest counts as that quiet: below it is nothing heard beside the rest.
constexpr double QUIETEST_BAND_DECIBELS = -80;

double melOf(double hertz) {
    return 2595 * std::log10(1 + hertz / 700);
}

double hertzOf(double mel) {
    return 700 * (std::pow(10, mel / 2595) - 1);
}

using Timbre = std::array<double, COEFFICIENTS>;
using Bands = std::array<double, BANDS>;

/// The power of each frame in bands evenly spaced by pitch as heard, with the frame's whole power.
std::vector<std::pair<Bands, double>> bandsOf(bake::WaveView wave) {
    std::array<double, BANDS + 2> edges{};
    for (int i = 0; i < BANDS + 2; ++i)
        edges[i] = hertzOf(std::lerp(melOf(LOWEST_BAND), melOf(HIGHEST_BAND), i / (BANDS + 1.0)));
    std::vector<std::pair<Bands, double>> frames;
    for (std::size_t centre = WINDOW_LENGTH / 2; centre + WINDOW_LENGTH / 2 <= wave.size(); centre += HOP) {
        const bake::Spectrum spectrum = bake::spectrumAround(wave, centre, WINDOW_LENGTH);
        auto& [bands, power] = frames.emplace_back();
        for (std::size_t bin = 0; bin <= WINDOW_LENGTH / 2; ++bin) {
            const double hertz = static_cast<double>(bin) * bake::SAMPLE_RATE / WINDOW_LENGTH;
            const double binPower = std::norm(spectrum[bin]);
            power += binPower;
            for (int band = 0; band < BANDS; ++band) {
                const double rise = (hertz - edges[band]) / (edges[band + 1] - edges[band]);
                const double fall = (edges[band + 2] - hertz) / (edges[band + 2] - edges[band + 1]);
                bands[band] += binPower * std::clamp(std::min(rise, fall), 0.0, 1.0);
            }
        }
    }
    return frames;
}

/// The mean over a sound's frames of its mel-frequency cepstrum without the first coefficient, which is
/// only loudness: the outline of its spectrum, whatever its level.
Timbre timbreOf(const bake::Channels& sound) {
    bake::Wave wave(sound.front().size());
    for (const bake::Wave& channel : sound)
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] += channel[i] / static_cast<float>(sound.size());
    const auto frames = bandsOf(wave);

    double loudestFrame = 0;
    double loudestBand = 0;
    for (const auto& [bands, power] : frames) {
        loudestFrame = std::max(loudestFrame, power);
        loudestBand = std::max(loudestBand, std::ranges::max(bands));
    }
    const double bandFloor = loudestBand * std::pow(10, QUIETEST_BAND_DECIBELS / 10);
    Timbre mean{};
    int counted = 0;
    for (const auto& [bands, power] : frames) {
        if (power <= loudestFrame * std::pow(10, QUIETEST_FRAME_DECIBELS / 10))
            continue;
        ++counted;
        for (int k = 0; k < COEFFICIENTS; ++k)
            for (int band = 0; band < BANDS; ++band)
                mean[k] += std::log(bands[band] + bandFloor) *
                           std::cos(std::numbers::pi / BANDS * (band + 0.5) * (k + 1));
    }
    for (double& coefficient : mean)
        coefficient /= counted;
    return mean;
}

double distance(const Timbre& a, const Timbre& b) {
    double sum = 0;
    for (int k = 0; k < COEFFICIENTS; ++k)
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(sum);
}

struct Moan {
    std::string ghost;
    std::string id;
    Timbre timbre{};
    /// How far the moan is from itself three semitones up.
    double yardstick = 0;
};

/// Every ghost's moans, measured on as many threads as there are cores, up to eight.
std::vector<Moan> ghostsMoans() {
    std::vector<Moan> moans;
    for (const RosterEntry& ghost : GHOST_ROSTER) {
        std::string name(Ghost::GHOST_NAMES.at(ghost.id));
        name.front() = static_cast<char>(std::toupper(name.front()));
        for (int take = 1; take <= ghost.moans; ++take)
            moans.push_back({name, concat("voices/ghosts specials/", name, " Moan ", take)});
    }

    // A voice three semitones up is still itself, so that is the yardstick: no two ghosts may be nearer
    // each other than that. The moan is played faster, as a tape would be, so that its pitch, its mouth and
    // whatever colours it all rise together. Raising only the recipe's pitch would move the spectrum's
    // outline hardly at all in a low voice, and would let through two voices that differ only in the size
    // of their mouths.
    const auto measure = [](Moan& moan) {
        bake::Workspace sources({.content = QEL_CONTENT_DIR});
        const bake::Channels sound = bake::synthesise(sources, "sound/voices/ghosts.lua", moan.id);
        bake::Channels higher;
        for (const bake::Wave& channel : sound)
            higher.push_back(bake::changeSpeed(channel, bake::Wave(channel.size(), std::exp2(3 / 12.0f))));
        moan.timbre = timbreOf(sound);
        moan.yardstick = distance(moan.timbre, timbreOf(higher));
    };
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(moans.size());
    {
        std::vector<std::jthread> workers;
        for (unsigned worker = 0; worker < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++worker)
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < moans.size(); i = next++)
                    try {
                        measure(moans[i]);
                    } catch (...) {
                        failures[i] = std::current_exception();
                    }
            });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return moans;
}

TEST(Voices, EachGhostsMoansAreFartherFromAnotherGhostsThanFromThemselvesThreeSemitonesUp) {
    const std::vector<Moan> moans = ghostsMoans();
    ASSERT_FALSE(moans.empty());

    for (auto a = moans.begin(); a != moans.end(); ++a)
        for (auto b = a + 1; b != moans.end(); ++b) {
            if (a->ghost == b->ghost)
                continue;
            const double apart = distance(a->timbre, b->timbre);
            const double yardstick = std::max(a->yardstick, b->yardstick);
            EXPECT_GT(apart, yardstick)
                << a->id << " and " << b->id << " are only " << std::setprecision(2) << apart / yardstick
                << " times as far apart as one of them is from itself three semitones up";
        }
}

} // namespace
} // namespace qel::test
