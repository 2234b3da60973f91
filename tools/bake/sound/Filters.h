#pragma once

#include "bake/sound/Dice.h"
#include "bake/sound/Wave.h"

namespace qel::bake {

enum class Pass { Low, Band, High };

/// A two-pole filter whose `frequency` has a value for each sample of the input.
Wave filter(WaveView input, Pass pass, WaveView frequency, double sharpness);

/// One of the ways in which a body vibrates.
struct Mode {
    double frequency;
    /// Seconds to lose 60 dB.
    double decay;
    double gain;
};

/// A body with these modes, struck or scraped by `input`. The result lasts until it has rung out.
Wave resonate(WaveView input, std::span<const Mode> modes);

/// Plays the input faster or slower, like a tape. `speed` is read by position in the input.
Wave changeSpeed(WaveView input, WaveView speed);

/// What a room adds to the input, without the input itself. Every call builds a slightly different room,
/// so two calls give the two ears.
Wave reverberation(WaveView input, double decay, Dice& dice);

} // namespace qel::bake
