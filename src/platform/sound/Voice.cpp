#include "platform/sound/Voice.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

/// How long the gain takes to go from 1 to 0.
constexpr float GLIDE_SECONDS = 0.005f;

/// Far above anything meant; it keeps a wild volume from overflowing the mix.
constexpr double MAX_GAIN = 16;

/// Frames read before one of them stands in the window's second place.
constexpr std::size_t LOOKAHEAD = 3;

/// The share of power left to one side when the sound is panned this far towards the other.
float sideGain(double panAway) {
    return panAway > 0 ? static_cast<float>(std::sqrt(1 - std::min(panAway, 1.0))) : 1;
}

/// The cubic through b and c that takes its slopes from their neighbours.
float cubic(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

Voice::Voice(const Sound& sound, const PlayOptions& options, int outputRate)
    : _playback(std::make_shared<Playback>(options)), _stream(sound, options), _phase(LOOKAHEAD),
      _phaseStep(static_cast<double>(_stream.sampleRate()) / outputRate), _balance{sideGain(options.pan),
                                                                                   sideGain(-options.pan)},
      _gain(targetGain()), _gainStep(1 / (GLIDE_SECONDS * static_cast<float>(outputRate))),
      _position(_stream.position()) {}

bool Voice::addTo(std::span<float> samples) {
    const bool stopped = !_playback->isPlaying();
    const float target = stopped ? 0 : targetGain();
    SampleFrame peak;

    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        for (; _phase >= 1; _phase -= 1)
            advance();
        if (_framesPastEnd >= LOOKAHEAD)
            break;

        _gain = std::clamp(target, _gain - _gainStep, _gain + _gainStep);
        const SampleFrame frame = interpolate();
        const float left = frame.left * _gain * _balance.left;
        const float right = frame.right * _gain * _balance.right;
        samples[i] += left;
        samples[i + 1] += right;
        peak = {std::max(peak.left, std::abs(left)), std::max(peak.right, std::abs(right))};
        _phase += _phaseStep;
    }

    _position = _stream.position();
    _inFirstRun = _stream.inFirstRun();
    _leftPeak = peak.left;
    _rightPeak = peak.right;
    return _framesPastEnd < LOOKAHEAD && !(stopped && _gain == 0);
}

void Voice::reportProgress() {
    _playback->report({_position, _leftPeak, _rightPeak, _inFirstRun});
}

float Voice::targetGain() const {
    const double volume = _playback->volume();
    return volume > 0 ? static_cast<float>(std::min(volume, MAX_GAIN)) : 0;
}

void Voice::advance() {
    const auto frame = _framesPastEnd == 0 ? _stream.next() : std::nullopt;
    if (!frame)
        ++_framesPastEnd;
    _window = {_window[1], _window[2], _window[3], frame.value_or(SampleFrame{})};
}

SampleFrame Voice::interpolate() const {
    const auto& [a, b, c, d] = _window;
    const auto t = static_cast<float>(_phase);
    return {cubic(a.left, b.left, c.left, d.left, t), cubic(a.right, b.right, c.right, d.right, t)};
}

} // namespace qel
