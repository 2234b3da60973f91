#pragma once

#include "bake/sound/Wave.h"

namespace qel::bake {

struct Note {
    /// Seconds.
    double start;
    double length;
    /// 60 is middle C.
    int key;
    /// 1 to 127.
    int velocity;
};

/// The bank of the sound font that holds drum kits; melodic instruments are in bank 0.
constexpr int DRUM_BANK = 128;

/// The notes on one instrument of the sound font, dry, until the last has died away. Throws `Error`
/// for a note that the instrument cannot play.
Wave playNotes(int bank, int program, std::span<const Note> notes);

/// Does the sampler's one-time start, which is unsafe on two threads at once and draws from `rand`.
void startSampler();

} // namespace qel::bake
