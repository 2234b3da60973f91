#pragma once

#include "platform/core/HeldBytes.h"
#include "platform/sound/Decoder.h"

#include <memory>

struct mpg123_handle_struct;

namespace qel {

/// Reads `Sound::Format::Mp3`. Opening looks at the first frames only, however long the sound is.
class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(const HeldBytes& bytes);

    int sampleRate() const override { return _sampleRate; }

    /// Exact when the file's header records it, else reckoned from the file's size.
    std::int64_t frameCount() const override { return _frameCount; }

    void seek(std::int64_t frame) override;
    std::size_t read(std::span<SampleFrame> frames) override;

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _handle;
    int _sampleRate = 0;
    std::int64_t _frameCount = 0;
    bool _ended = false;
};

} // namespace qel
