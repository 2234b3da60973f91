#pragma once

#include <string>

namespace qel {

/// One of the things that a ghost can make a kind of object do.
struct HauntPower {
    /// 1 to 3: it plays the label "haunt" with this number.
    int powerID = 0;
    /// A label of the head-up display's power caption.
    std::string powerName;
    /// A name in "sfx/hauntables/"; empty for a silent power.
    std::string sound;
    /// In sixtieths of a second.
    int soundDelay = 0;
    /// The atmosphere that the building needs first.
    double level = 0;
    double strength = 0;
    /// Above 0 it also scares people who cannot see it.
    double volume = 0;
    /// In animation frames; the haunt lasts twice this, less two, in steps.
    int length = 0;
    bool hasUsedBefore = false;
};

} // namespace qel
