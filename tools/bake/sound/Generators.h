#pragma once

#include "bake/sound/Dice.h"
#include "bake/sound/Wave.h"

namespace qel::bake {

enum class Shape { Sine, Triangle, Saw, Square };

/// An oscillator that follows `pitch`, in hertz.
Wave tone(WaveView pitch, Shape shape);

Wave whiteNoise(std::size_t length, Dice& dice);

/// Single clicks, `rate` a second. With `irregularity` 0 they are even in time and size, as from a
/// ratchet; with 1 they fall as they please, as from a fire.
Wave pulses(WaveView rate, double irregularity, Dice& dice);

/// A smooth random control between -1 and 1 that changes course `rate` times a second.
Wave wander(std::size_t length, double rate, Dice& dice);

/// What to add to a wave that jumps up by 2 at phase 0, so that the jump does not alias.
double stepCorrection(double phase, double phaseStep);

} // namespace qel::bake
