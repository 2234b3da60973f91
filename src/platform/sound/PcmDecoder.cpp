#include "platform/sound/PcmDecoder.h"

#include "platform/core/Error.h"

namespace qel {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr std::size_t SAMPLE_BYTES = 2;
constexpr std::size_t FRAME_BYTES = 2 * SAMPLE_BYTES;

float sampleAt(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.0f;
}

} // namespace

PcmDecoder::PcmDecoder(HeldBytes bytes) : _bytes(std::move(bytes)) {
    if (_bytes.view.size() % FRAME_BYTES != 0)
        throw Error("the PCM data ends in the middle of a sample");
}

int PcmDecoder::sampleRate() const {
    return SAMPLE_RATE;
}

std::int64_t PcmDecoder::frameCount() const {
    return static_cast<std::int64_t>(_bytes.view.size() / FRAME_BYTES);
}

std::size_t PcmDecoder::read(std::span<SampleFrame> frames) {
    std::size_t count = 0;
    for (; count < frames.size() && _frame < frameCount(); ++count, ++_frame) {
        const std::uint8_t* stored = _bytes.view.data() + static_cast<std::size_t>(_frame) * FRAME_BYTES;
        frames[count] = {sampleAt(stored), sampleAt(stored + SAMPLE_BYTES)};
    }
    return count;
}

} // namespace qel
