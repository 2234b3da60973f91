/*
 * Ends a playback once, by `stop` or `complete`.
 */
#include "platform/sound/Playback.h"

namespace qel {

void Playback::stop() {
    _playing = false;
    _progress.leftPeak = _progress.rightPeak = 0;
}

void Playback::report(const Progress& progress) {
    if (_playing)
        _progress = progress;
}

void Playback::complete() {
    if (!_playing)
        return;
    // Stopping first keeps a listener's own `complete` from dispatching again.
    stop();
    onComplete.dispatch();
}

} // namespace qel
