/*
 * Makes sounds of one constant level in memory, as raw bytes or wrapped as a named sound.
 */
#include "support/Sounds.h"

#include <cmath>

namespace qel::test {

std::string steadyPcm(double milliseconds, double level) {
    constexpr double FRAMES_PER_MS = 44.1;
    const long sample = std::lround(level * 32767);
    std::string pcm;
    // Two samples to a frame, low byte first: 10 ms gives 441 frames, so 882 samples; level 0.5
    // rounds to 16384, bytes 00 40.
    for (long i = 0; i < 2 * std::lround(milliseconds * FRAMES_PER_MS); ++i)
        pcm += {static_cast<char>(sample & 0xFF), static_cast<char>(sample >> 8)};
    return pcm;
}

SharedSound steadySound(double milliseconds, double level, std::string name) {
    const std::string pcm = steadyPcm(milliseconds, level);
    return std::make_shared<Sound>(Sound::Format::Pcm, std::make_shared<Bytes>(pcm.begin(), pcm.end()),
                                   std::move(name));
}

} // namespace qel::test
