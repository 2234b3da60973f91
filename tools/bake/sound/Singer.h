#pragma once

#include "bake/sound/Dice.h"
#include "bake/sound/Wave.h"

#include <array>

namespace qel::bake {

/// A throat and a mouth. The waves are controls of equal length.
struct Singer {
    Wave pitch;
    /// 0 is a clear tone, 1 a whisper.
    Wave breath;
    /// The three lowest resonances of an adult's mouth, in hertz: they make the vowel.
    std::array<Wave, 3> formants;
    /// Scales all resonances: above 1 is a smaller head.
    double size = 1;
    /// 0 is soft and round, 1 pressed and brassy.
    double effort = 0.4;
    /// How uneven the cycles of the throat are: 0 is smooth, 1 a growl.
    double grain = 0;
};

/// The voice at an even level, whatever its pitch and vowel; the caller shapes the syllables.
Wave sing(const Singer& voice, Dice& dice);

} // namespace qel::bake
