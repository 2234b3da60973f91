/*
 * Keeps no running position: `play` notes when the sound would have begun, and `poll` works out
 * position, run and end from the clock.
 */
#include "platform/sound/SilentOutput.h"

#include <cmath>

namespace qel {

std::shared_ptr<Playback> SilentOutput::play(SharedSound sound, const PlayOptions& options) {
    auto playback = std::make_shared<Playback>(options);
    _entries.push_back(
        {playback, now() - sound->clampTime(options.startTime), sound->length(), options.repeats});
    _ended.reserve(_entries.capacity());
    return playback;
}

void SilentOutput::poll() {
    const double time = now();

    // Listeners start new sounds, so they run only once the list has been walked.
    std::erase_if(_entries, [&](const Entry& entry) {
        const double played = time - entry.origin;
        // A sound of 2,000 ms with 2 repeats is over at 6,000; at 4,500 it reports position 500.
        const bool over = played >= entry.length * (entry.repeats + 1.0);
        entry.playback->report({.position = over ? entry.length : std::fmod(played, entry.length),
                                .inFirstRun = played < entry.length});
        if (over)
            _ended.push_back(entry.playback);
        return over || !entry.playback->isPlaying();
    });
    // Goes by index because a listener may call `play`, whose `reserve` can move the list.
    for (std::size_t i = 0; i < _ended.size(); ++i)
        _ended[i]->complete();
    _ended.clear();
}

} // namespace qel
