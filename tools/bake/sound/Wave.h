#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace qel::bake {

constexpr int SAMPLE_RATE = 44100;
constexpr double FULL_TURN = 2 * std::numbers::pi;

/// One channel of sound, or a control such as a pitch that has a value for every sample.
using Wave = std::vector<float>;
using WaveView = std::span<const float>;

/// A whole sound: one wave, or left and right of equal length.
using Channels = std::vector<Wave>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

inline double secondsIn(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

inline double decibelsToGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// The factor by which something must shrink in each of its steps to lose 60 dB in `seconds`.
inline double decayFactor(double seconds, double samplesPerStep = 1) {
    return decibelsToGain(-60 * samplesPerStep / (seconds * SAMPLE_RATE));
}

} // namespace qel::bake
