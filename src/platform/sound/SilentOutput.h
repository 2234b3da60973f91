#pragma once

#include "platform/sound/AudioOutput.h"

#include <functional>
#include <vector>

namespace qel {

/// The output for a machine with no audio device. Nothing is decoded and the peaks stay at 0, but
/// playbacks advance, repeat and complete by the clock, so the game runs as it does with sound.
class SilentOutput : public AudioOutput {
public:
    /// Answers the time in milliseconds.
    using Clock = std::function<double()>;

    explicit SilentOutput(Clock clock) : _clock(std::move(clock)) {}

    std::shared_ptr<Playback> play(SharedSound sound, const PlayOptions& options) override;
    void poll() override;

protected:
    double now() const { return _clock(); }

private:
    struct Entry {
        std::shared_ptr<Playback> playback;
        /// When the sound would have begun, had it been played from its beginning.
        double origin;
        double length;
        int repeats;
    };

    Clock _clock;
    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Playback>> _ended; ///< Kept, so that polling allocates nothing.
};

} // namespace qel
