/*
 * Turns 16-bit little-endian stereo at 44100 Hz into float frames. `read` fetches up to 512 frames
 * at a time through a stack buffer and moves `_frame` on, so successive calls continue where the
 * last one stopped.
 */
#include "platform/sound/PcmDecoder.h"

#include "platform/core/Error.h"

#include <array>

namespace qel {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr std::size_t SAMPLE_BYTES = 2;
constexpr std::size_t FRAME_BYTES = 2 * SAMPLE_BYTES;
constexpr std::size_t BLOCK_FRAMES = 512;

// The low byte comes first. Bytes 00 80 make 0x8000, which is -32768 as a signed sample and so
// gives -1.
float sampleAt(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.0f;
}

} // namespace

PcmDecoder::PcmDecoder(HeldBytes bytes) : _bytes(std::move(bytes)) {
    if (_bytes.size % FRAME_BYTES != 0)
        throw Error("the PCM data ends in the middle of a sample");
}

int PcmDecoder::sampleRate() const {
    return SAMPLE_RATE;
}

std::int64_t PcmDecoder::frameCount() const {
    return static_cast<std::int64_t>(_bytes.size / FRAME_BYTES);
}

std::size_t PcmDecoder::read(std::span<SampleFrame> frames) {
    std::size_t count = 0;
    while (count < frames.size()) {
        std::array<std::uint8_t, BLOCK_FRAMES * FRAME_BYTES> block;
        const auto wanted =
            std::span(block).first(std::min(BLOCK_FRAMES, frames.size() - count) * FRAME_BYTES);
        const std::size_t got = _bytes.read(static_cast<std::size_t>(_frame) * FRAME_BYTES, wanted);
        // Only whole frames are taken, and a short fetch ends the read with what it has so far.
        for (std::size_t at = 0; at + FRAME_BYTES <= got; at += FRAME_BYTES, ++_frame)
            frames[count++] = {sampleAt(&block[at]), sampleAt(&block[at + SAMPLE_BYTES])};
        if (got < wanted.size())
            break;
    }
    return count;
}

} // namespace qel
