/*
 * Declares a decoder whose only changing state is its position, so seeking costs nothing.
 */
#pragma once

#include "platform/core/HeldBytes.h"
#include "platform/sound/Decoder.h"

namespace qel {

/// Reads `Sound::Format::Pcm`.
class PcmDecoder final : public Decoder {
public:
    explicit PcmDecoder(HeldBytes bytes);

    int sampleRate() const override;
    std::int64_t frameCount() const override;
    void seek(std::int64_t frame) override { _frame = frame; }
    std::size_t read(std::span<SampleFrame> frames) override;

private:
    HeldBytes _bytes;
    // The next frame to read, counted in frames and not bytes.
    std::int64_t _frame = 0;
};

} // namespace qel
