#pragma once

#include "platform/sound/SampleStream.h"

#include <array>
#include <atomic>
#include <span>

namespace qel {

/// A playback as the mixer sees it: its frames brought to the device's rate and scaled by volume and pan.
/// Changes of volume, and a stop, glide over a few milliseconds so that they do not click.
class Voice {
public:
    Voice(const Sound& sound, const PlayOptions& options, int outputRate);

    const std::shared_ptr<Playback>& playback() const { return _playback; }

    /// Audio thread: adds the next stretch to the mix. Answers false when the voice has ended.
    bool addTo(std::span<float> samples);

    /// Game thread: tells the playback how far the audio thread has come.
    void reportProgress();

    /// The mixer's hand-over between its threads.
    Voice* next = nullptr;
    std::atomic<bool> released = false;

private:
    float targetGain() const;
    void advance();
    SampleFrame interpolate() const;

    std::shared_ptr<Playback> _playback;
    SampleStream _stream;

    // The output lies `_phase` of the way from the window's second frame to its third.
    std::array<SampleFrame, 4> _window;
    double _phase;
    double _phaseStep;
    std::size_t _framesPastEnd = 0;

    SampleFrame _balance;
    float _gain;
    float _gainStep;

    std::atomic<double> _position;
    std::atomic<float> _leftPeak = 0;
    std::atomic<float> _rightPeak = 0;
    std::atomic<bool> _inFirstRun = true;
};

} // namespace qel
