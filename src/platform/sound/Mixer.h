#pragma once

#include "platform/sound/AudioOutput.h"
#include "platform/sound/Limiter.h"

#include <atomic>
#include <span>
#include <vector>

namespace qel {

class Voice;

/// The output for a real device: it decodes and sums any number of playbacks. `mix` belongs to the audio
/// thread and everything else to the game's; neither ever waits for the other. Close the device before
/// the mixer goes.
class Mixer final : public AudioOutput {
public:
    /// The rate that the game's sounds are stored at; a device opened at it needs no resampling here.
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    explicit Mixer(int sampleRate = DEFAULT_SAMPLE_RATE);
    ~Mixer() override;

    std::shared_ptr<Playback> play(SharedSound sound, const PlayOptions& options) override;
    void poll() override;

    /// Overwrites the buffer with the next stretch of the mix: left and right alternating, within -1 to 1.
    void mix(std::span<float> samples);

private:
    int _sampleRate;

    // The game's thread makes and frees the voices. It hands each new one over through `_arrivals`, and
    // frees it once the audio thread has unlinked it from `_sounding` and released it.
    std::vector<std::unique_ptr<Voice>> _voices;
    std::atomic<Voice*> _arrivals = nullptr;
    Voice* _sounding = nullptr;

    Limiter _limiter;
};

} // namespace qel
