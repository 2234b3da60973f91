/*
 * Follows the louder side of each stereo pair with a slowly decaying envelope and scales both
 * sides by one gain.
 */
#include "platform/sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr float RELEASE_SECONDS = 0.25f;
constexpr float HEADROOM = 1 - Limiter::KNEE;

} // namespace

Limiter::Limiter(int sampleRate)
    : _decay(std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(sampleRate)))) {}

void Limiter::apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        _envelope = std::max({KNEE, _envelope * _decay, std::abs(samples[i]), std::abs(samples[i + 1])});
        const float excess = _envelope - KNEE;
        // The envelope is at least `KNEE`, where the gain is 1. An envelope of 1 gives 0.8 + 0.2 *
        // 0.2 / 0.4 = 0.9.
        const float gain = (KNEE + HEADROOM * excess / (HEADROOM + excess)) / _envelope;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

} // namespace qel
