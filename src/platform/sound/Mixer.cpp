/*
 * Passes voices between two threads without a lock. `play` pushes each new voice onto `_arrivals`;
 * `mix` moves them to `_sounding`, sums them and releases those that have ended; `poll` then frees
 * these and completes their playbacks.
 */
#include "platform/sound/Mixer.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/sound/Voice.h"

#include <algorithm>
#include <utility>

namespace qel {

Mixer::Mixer(int sampleRate) : _sampleRate(sampleRate), _limiter(sampleRate) {}

Mixer::~Mixer() = default;

std::shared_ptr<Playback> Mixer::play(SharedSound sound, const PlayOptions& options) {
    try {
        _voices.push_back(std::make_unique<Voice>(*sound, options, _sampleRate));
    } catch (const Error& fault) {
        // Its file has been damaged since the sound was made.
        logLine("[Mixer.play]", fault.inFile(sound->name()).what());
        return nullptr;
    }

    Voice* voice = _voices.back().get();
    voice->next = _arrivals;
    // A failed exchange reloads `voice->next` with the current head, so the loop needs no body.
    while (!_arrivals.compare_exchange_weak(voice->next, voice)) {
    }
    return voice->playback();
}

void Mixer::poll() {
    // Listeners start new sounds, so they run only once the list has been walked.
    std::vector<std::shared_ptr<Playback>> ended;
    std::erase_if(_voices, [&](const std::unique_ptr<Voice>& voice) {
        // Read before the progress is reported: a voice released in between stays until the next
        // poll, which still reports its last progress.
        const bool released = voice->released;
        voice->reportProgress();
        if (released)
            ended.push_back(voice->playback());
        return released;
    });
    for (const auto& playback : ended)
        playback->complete();
}

void Mixer::mix(std::span<float> samples) {
    for (Voice* voice = _arrivals.exchange(nullptr); voice;) {
        Voice* following = std::exchange(voice->next, _sounding);
        _sounding = std::exchange(voice, following);
    }

    std::ranges::fill(samples, 0.0f);
    for (Voice** link = &_sounding; Voice* voice = *link;) {
        if (voice->addTo(samples)) {
            link = &voice->next;
        } else {
            *link = voice->next;
            // This must come after the unlinking, since the game's thread may free the voice from
            // here on.
            voice->released = true;
        }
    }
    _limiter.apply(samples);
}

} // namespace qel
