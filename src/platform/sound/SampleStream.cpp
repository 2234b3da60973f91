/*
 * Fills the block that `next` drains, seeking to the start time before the first read and back to
 * frame 0 for each repeat.
 */
#include "platform/sound/SampleStream.h"

#include <cmath>
#include <utility>

namespace qel {

SampleStream::SampleStream(const Sound& sound, const PlayOptions& options)
    : _decoder(sound.open()), _sampleRate(_decoder->sampleRate()), _repeatsLeft(options.repeats),
      _frame(std::llround(sound.clampTime(options.startTime) * _sampleRate / 1000)), _needsSeek(_frame > 0) {}

bool SampleStream::refill() {
    if (std::exchange(_needsSeek, false))
        _decoder->seek(_frame);

    _taken = 0;
    _filled = _decoder->read(_block);
    // An empty read marks the end of a run. The read after rewinding is not retried, so a sound
    // without frames ends even on endless repeat.
    if (_filled == 0 && _repeatsLeft > 0) {
        if (_repeatsLeft != PlayOptions::ENDLESS)
            --_repeatsLeft;
        _inFirstRun = false;
        _frame = 0;
        _decoder->seek(0);
        _filled = _decoder->read(_block);
    }
    return _filled > 0;
}

} // namespace qel
