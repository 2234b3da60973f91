#pragma once

#include "framework/control/features/BinaryControlFeature.h"

namespace qel {

/// A feature that runs from -1 to 1, like one axis of a stick.
class AnalogueControlFeature : public AbstractControlFeature {
public:
    explicit AnalogueControlFeature(bool reverse = false, double deadzone = 0.2)
        : reverse(reverse), deadzone(deadzone) {}

    /// 0 within the dead zone, and rising from its edge.
    double value() const;
    void setValue(double raw) { _raw = raw; }

    /// Drives `feature` by comparing the value with `threshold`. Within the dead zone it leaves the feature
    /// alone, so that keys bound to it keep control while the stick rests.
    void setToBinary(BinaryControlFeature& feature, double threshold, bool greaterThan) const;

    void reset() override { _raw = 0; }
    void receive(bool down, double value) override;

    bool reverse;
    double deadzone;

private:
    double _raw = 0;
};

} // namespace qel
