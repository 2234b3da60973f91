#pragma once

namespace qel {

/// The switches that the game class sets once at start-up and the rest of the game reads.
class QelConfig {
public:
    /// The console shows half as many frames, so what moves by steps takes two in each.
    static inline bool TARGETING_30_FPS = false;
    static inline bool CHEATS_ON = false;

    static int stepsPerFrame() { return TARGETING_30_FPS ? 2 : 1; }
};

} // namespace qel
