#pragma once

#include "platform/sound/SilentOutput.h"

#include <SDL.h>

namespace qel {

/// The audio device, fed by a mixer. Without a device the output is a silent one that keeps time by `clock`.
class SdlAudio {
public:
    explicit SdlAudio(SilentOutput::Clock clock);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    AudioOutput& output() { return *_output; }

private:
    std::unique_ptr<AudioOutput> _output;
    SDL_AudioDeviceID _device = 0;
};

} // namespace qel
