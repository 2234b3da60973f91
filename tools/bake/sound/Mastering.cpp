#include "bake/sound/Mastering.h"

#include "platform/core/Error.h"

#include <ebur128.h>

#include <memory>
#include <mutex>

namespace qel::bake {

namespace {

/// Leaves room for the overshoot of the encoder.
constexpr double CEILING_DECIBELS = -3;
constexpr double MOST_LIMITING_DECIBELS = 6;
constexpr double LIMITER_ATTACK = 0.01;
constexpr double LIMITER_RELEASE = 0.25;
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

void limit(Channels& sound) {
    const auto ceiling = static_cast<float>(decibelsToGain(CEILING_DECIBELS));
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
    spread(excess.begin(), excess.end(), LIMITER_RELEASE);
    spread(excess.rbegin(), excess.rend(), LIMITER_ATTACK);
    for (Wave& wave : sound)
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] /= 1 + excess[i];
}

auto makeMeter(std::size_t channels) {
    // Making a meter rewrites tables that all meters share, so only one may exist at a time.
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(channels), SAMPLE_RATE, EBUR128_MODE_I), destroy);
    if (!meter)
        throw Error("the loudness meter cannot start");
    if (channels == 1)
        ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

} // namespace

double loudnessOf(const Channels& sound) {
    const std::size_t frames = std::max(sound.front().size(), samplesIn(METER_BLOCK_SECONDS));
    Wave interleaved(frames * sound.size());
    for (std::size_t c = 0; c < sound.size(); ++c)
        for (std::size_t i = 0; i < sound[c].size(); ++i)
            interleaved[i * sound.size() + c] = sound[c][i];

    static std::mutex oneMeter;
    const std::scoped_lock lock(oneMeter);
    const auto meter = makeMeter(sound.size());
    ebur128_add_frames_float(meter.get(), interleaved.data(), frames);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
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
    amplify(sound, decibelsToGain(
                       std::min(loudness - loudnessOf(sound), CEILING_DECIBELS + MOST_LIMITING_DECIBELS)));
    limit(sound);
}

} // namespace qel::bake
