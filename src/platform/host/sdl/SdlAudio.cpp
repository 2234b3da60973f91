/*
 * Opens the default audio device, whose SDL callback pulls stereo float samples from a mixer on
 * SDL's own audio thread. If no device opens, a silent output that runs on the given clock takes
 * the mixer's place, so `output()` has an object behind it either way.
 */
#include "platform/host/sdl/SdlAudio.h"

#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"

namespace qel {
namespace {

/// 23 ms: short enough to feel immediate, long enough to survive a busy machine.
constexpr Uint16 BUFFER_FRAMES = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts bytes and the mixer samples: 1024 stereo frames are 8192 bytes, so 2048 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

SdlAudio::SdlAudio(SilentOutput::Clock clock) {
    auto mixer = std::make_unique<Mixer>();
    SDL_AudioSpec format{};
    format.freq = Mixer::DEFAULT_SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BUFFER_FRAMES;
    format.callback = fillBuffer;
    format.userdata = mixer.get();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (_device) {
        _output = std::move(mixer);
        SDL_PauseAudioDevice(_device, 0);
    } else {
        logLine("[SdlAudio] No audio device, so no sound:", SDL_GetError());
        _output = std::make_unique<SilentOutput>(std::move(clock));
    }
}

SdlAudio::~SdlAudio() {
    // Closing stops the callback before `_output`, which owns the mixer it reads, is destroyed
    // after this body.
    if (_device)
        SDL_CloseAudioDevice(_device);
}

} // namespace qel
