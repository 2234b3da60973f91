#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qel {

/// One instant of stereo sound; full scale is 1.
struct SampleFrame {
    float left = 0;
    float right = 0;
};

/// Reads a stored sound as stereo frames. A constructor throws `Error` for bytes it cannot take; after
/// that nothing throws, and damage further on ends the sound there.
class Decoder {
public:
    virtual ~Decoder() = default;

    virtual int sampleRate() const = 0;
    virtual std::int64_t frameCount() const = 0;

    /// Goes to a frame; past the last one there is nothing to read.
    virtual void seek(std::int64_t frame) = 0;

    /// Answers how many frames it filled in: 0 only at the end.
    virtual std::size_t read(std::span<SampleFrame> frames) = 0;
};

} // namespace qel
