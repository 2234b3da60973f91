#pragma once

#include "platform/sound/Playback.h"
#include "platform/sound/Sound.h"

#include <memory>

namespace qel {

/// Where sounds are played. The host owns one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts the sound, which must not be null. Answers null if it cannot be played.
    virtual std::shared_ptr<Playback> play(SharedSound sound, const PlayOptions& options) = 0;

    /// Brings every playback up to date and dispatches completions. The host calls it between frames.
    virtual void poll() = 0;
};

} // namespace qel
