#pragma once

#include "platform/sound/Decoder.h"
#include "platform/sound/Playback.h"
#include "platform/sound/Sound.h"

#include <array>
#include <optional>

namespace qel {

/// All the runs of one playback joined into a single row of frames, at the sound's own rate. Nothing is
/// sought or decoded before the first frame is asked for, which leaves that work to the audio thread.
class SampleStream {
public:
    SampleStream(const Sound& sound, const PlayOptions& options);

    int sampleRate() const { return _sampleRate; }

    /// Nothing once the last run has ended.
    std::optional<SampleFrame> next() {
        if (_taken == _filled && !refill())
            return std::nullopt;
        ++_frame;
        return _block[_taken++];
    }

    /// Milliseconds from the beginning of the sound.
    double position() const { return 1000.0 * static_cast<double>(_frame) / _sampleRate; }
    bool inFirstRun() const { return _inFirstRun; }

private:
    static constexpr std::size_t BLOCK_FRAMES = 512;

    bool refill();

    std::unique_ptr<Decoder> _decoder;
    int _sampleRate;
    int _repeatsLeft;
    std::int64_t _frame;
    bool _needsSeek;
    bool _inFirstRun = true;

    std::array<SampleFrame, BLOCK_FRAMES> _block;
    std::size_t _filled = 0;
    std::size_t _taken = 0;
};

} // namespace qel
