#include "bake/sound/Mastering.h"

#include "platform/core/Error.h"

#include <ebur128.h>

#include <limits>
#include <memory>
#include <mutex>

namespace qel::bake {

namespace {

/// Leaves room for the overshoot of the encoder.
constexpr double CEILING_DECIBELS = -3;
constexpr double MOST_LIMITING_DECIBELS = 6;
constexpr double LIMITER_ATTACK = 0.01;
constexpr double LIMITER_RELEASE = 0.25;
/// The first milliseconds of a crack or a snap may be held down further, before the limiter hears them: too
/// short to be missed, they would otherwise keep the whole sound quieter than its body.
constexpr double MOST_CLICK_DECIBELS = 9;
constexpr double CLICK_ATTACK = 0.0005;
constexpr double CLICK_RELEASE = 0.02;
/// Limiting takes some loudness with it, so the level is found again until it is this near.
constexpr double LOUDNESS_TOLERANCE = 0.05;
constexpr int LEVELLING_TRIES = 8;
constexpr double LEADING_SILENCE_DECIBELS = -45;
constexpr double TRAILING_SILENCE_DECIBELS = -48;
/// The encoder smears a sharp attack backwards; without room for that, the file starts with a click.
constexpr double LEAD_IN_SECONDS = 0.008;
constexpr double FADE_IN_SECONDS = 0.0015;
constexpr double FADE_OUT_SECONDS = 0.04;
constexpr double LOOP_FADE_OUT_SECONDS = 0.006;
/// The meter listens in blocks of this length, and hears nothing of a shorter sound.
constexpr double METER_BLOCK_SECONDS = 0.4;

/// The size of the largest channel at each sample.
Wave magnitudes(const Channels& sound) {
    Wave largest(sound.front().size());
    for (const Wave& wave : sound)
        for (std::size_t i = 0; i < wave.size(); ++i)
            largest[i] = std::max(largest[i], std::abs(wave[i]));
    return largest;
}

void amplify(Channels& sound, double gain) {
    for (Wave& wave : sound)
        for (float& sample : wave)
            sample *= static_cast<float>(gain);
}

void trim(Channels& sound) {
    const Wave size = magnitudes(sound);
    const auto above = [peak = peakOf(size)](double decibels) {
        return [floor = peak * decibelsToGain(decibels)](float sample) { return sample > floor; };
    };
    const auto first = std::find_if(size.begin(), size.end(), above(LEADING_SILENCE_DECIBELS)) - size.begin();
    const auto end = size.rend() - std::find_if(size.rbegin(), size.rend(), above(TRAILING_SILENCE_DECIBELS));
    for (Wave& wave : sound) {
        Wave kept(samplesIn(LEAD_IN_SECONDS));
        kept.insert(kept.end(), wave.begin() + first, wave.begin() + end);
        wave = std::move(kept);
    }
}

void fadeEnds(Channels& sound, double outSeconds) {
    const auto in = static_cast<float>(samplesIn(FADE_IN_SECONDS));
    const auto out = static_cast<float>(samplesIn(outSeconds));
    for (Wave& wave : sound)
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] *=
                std::min({1.0F, static_cast<float>(i) / in, static_cast<float>(wave.size() - 1 - i) / out});
}

/// Holds every sample below the ceiling, with a gain that leans into a peak over `attack` seconds and
/// recovers over `release`, taking off no more than `mostDecibels`. Answers the most it would have taken.
double limit(Channels& sound, double attack, double release, double mostDecibels) {
    const auto ceiling = static_cast<float>(decibelsToGain(CEILING_DECIBELS));
    const auto most = static_cast<float>(decibelsToGain(mostDecibels) - 1);
    Wave excess = magnitudes(sound);
    for (float& sample : excess)
        sample = std::max(0.0F, sample / ceiling - 1);
    const auto spread = [](auto from, auto to, double seconds) {
        const double factor = decayFactor(seconds);
        for (double held = 0; from != to; ++from) {
            held = std::max<double>(*from, held > 1e-6 ? held * factor : 0);
            *from = static_cast<float>(held);
        }
    };
    spread(excess.begin(), excess.end(), release);
    spread(excess.rbegin(), excess.rend(), attack);
    const float wanted = peakOf(excess);
    for (float& sample : excess)
        sample = std::min(sample, most);
    for (Wave& wave : sound)
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] /= 1 + excess[i];
    return 20 * std::log10(1 + wanted);
}

auto makeMeter(std::size_t channels, int mode) {
    // Making a meter rewrites tables that all meters share, so only one may exist at a time.
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(channels), SAMPLE_RATE, mode), destroy);
    if (!meter)
        throw Error("the loudness meter cannot start");
    if (channels == 1)
        ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

/// Feeds the sound to a meter; one that is shorter than the meter's block is heard with silence after it.
template <typename Reading>
auto metered(const Channels& sound, int mode, Reading reading) {
    const std::size_t frames = std::max(sound.front().size(), samplesIn(METER_BLOCK_SECONDS));
    Wave interleaved(frames * sound.size());
    for (std::size_t c = 0; c < sound.size(); ++c)
        for (std::size_t i = 0; i < sound[c].size(); ++i)
            interleaved[i * sound.size() + c] = sound[c][i];

    static std::mutex oneMeter;
    const std::scoped_lock lock(oneMeter);
    const auto meter = makeMeter(sound.size(), mode);
    ebur128_add_frames_float(meter.get(), interleaved.data(), frames);
    return reading(meter.get());
}

} // namespace

double loudnessOf(const Channels& sound) {
    return metered(sound, EBUR128_MODE_I, [](ebur128_state* meter) {
        double loudness = 0;
        ebur128_loudness_global(meter, &loudness);
        return loudness;
    });
}

double truePeakOf(const Channels& sound) {
    return metered(sound, EBUR128_MODE_TRUE_PEAK, [&](ebur128_state* meter) {
        double highest = 0;
        for (std::size_t c = 0; c < sound.size(); ++c) {
            double peak = 0;
            ebur128_true_peak(meter, static_cast<unsigned>(c), &peak);
            highest = std::max(highest, peak);
        }
        return 20 * std::log10(highest);
    });
}

float peakOf(WaveView wave) {
    float peak = 0;
    for (const float sample : wave)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double strengthOf(WaveView wave) {
    const std::size_t window = samplesIn(0.05);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        energy += wave[i] * wave[i];
        if (i >= window)
            energy -= wave[i - window] * wave[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void master(Channels& sound, double loudness, Ends ends) {
    for (const Wave& wave : sound)
        if (!std::ranges::all_of(wave, [](float sample) { return std::isfinite(sample); }))
            throw Error("the sound holds a sample that is not a number");
    const float peak = peakOf(magnitudes(sound));
    if (peak < 1e-9F)
        throw Error("the sound is silent");
    amplify(sound, 1 / peak);

    if (ends == Ends::Trimmed)
        trim(sound);
    if (ends != Ends::Joined)
        fadeEnds(sound, ends == Ends::Trimmed ? FADE_OUT_SECONDS : LOOP_FADE_OUT_SECONDS);

    // Each try is amplified, its clicks held down and its peaks limited. A sound that would need more
    // limiting than is allowed is left quieter instead.
    const Channels levelled = sound;
    double gain = loudness - loudnessOf(sound);
    double highest = std::numeric_limits<double>::infinity();
    for (int tried = 0; tried < LEVELLING_TRIES; ++tried) {
        sound = levelled;
        amplify(sound, decibelsToGain(gain));
        limit(sound, CLICK_ATTACK, CLICK_RELEASE, MOST_CLICK_DECIBELS);
        const double taken = limit(sound, LIMITER_ATTACK, LIMITER_RELEASE, MOST_LIMITING_DECIBELS);
        if (taken > MOST_LIMITING_DECIBELS + LOUDNESS_TOLERANCE) {
            highest = gain - (taken - MOST_LIMITING_DECIBELS);
            gain = highest;
            continue;
        }
        const double miss = loudness - loudnessOf(sound);
        if (std::abs(miss) < LOUDNESS_TOLERANCE || gain >= highest)
            return;
        gain = std::min(gain + miss, highest);
    }
}

} // namespace qel::bake
