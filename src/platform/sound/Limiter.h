#pragma once

#include <span>

namespace qel {

/// Keeps a stereo mix below full scale by turning it down at once when it gets too loud and slowly up
/// again, so that its waves keep their shape. A mix that stays under the knee passes unchanged.
class Limiter {
public:
    static constexpr float KNEE = 0.8f;

    explicit Limiter(int sampleRate);

    /// The samples alternate left and right.
    void apply(std::span<float> samples);

private:
    float _decay;
    float _envelope = KNEE;
};

} // namespace qel
