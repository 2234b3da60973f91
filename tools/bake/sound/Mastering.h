#pragma once

#include "bake/sound/Wave.h"

namespace qel::bake {

/// In LUFS, as heard on two speakers. Minus infinity for silence.
double loudnessOf(const Channels& sound);

float peakOf(WaveView wave);

/// In dB: the highest the wave between the samples reaches, on either speaker.
double truePeakOf(const Channels& sound);

/// The root mean square of the strongest twentieth of a second: how big a short sound seems.
double strengthOf(WaveView wave);

/// What is done to a sound's two ends.
enum class Ends {
    /// Silence is cut off and both ends are faded.
    Trimmed,
    /// The length is kept and both ends are faded: it can be repeated, and also played once.
    Faded,
    /// Left alone: the end already runs on into the start.
    Joined,
};

/// Makes a sound ready to encode: ends seen to, brought to `loudness`, peaks held down. A sound that is
/// nearly all peak is left quieter rather than crushed. Throws `Error` on silence or a broken sample.
void master(Channels& sound, double loudness, Ends ends);

} // namespace qel::bake
