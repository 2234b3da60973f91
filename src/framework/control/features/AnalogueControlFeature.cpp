/*
 * Rescales a raw axis reading outside its dead zone and can turn the result into on and off.
 */
#include "framework/control/features/AnalogueControlFeature.h"

#include <cmath>

namespace qel {

double AnalogueControlFeature::value() const {
    if (std::abs(_raw) <= deadzone)
        return 0;
    // With a dead zone of 0.2, a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and -1 stays -1. The dead
    // zone must be below 1.
    const double beyond = (_raw - std::copysign(deadzone, _raw)) / (1 - deadzone);
    return reverse ? -beyond : beyond;
}

void AnalogueControlFeature::setToBinary(BinaryControlFeature& feature, double threshold,
                                         bool greaterThan) const {
    const double current = value();
    if (current == 0)
        return;
    const bool on = greaterThan ? current > threshold : current < threshold;
    // `receive` marks the feature changed, so calling it without a change would look like a new
    // press.
    if (on != feature.on)
        feature.receive(on, current);
}

void AnalogueControlFeature::receive(bool, double value) {
    _raw = value;
    changed = true;
}

} // namespace qel
