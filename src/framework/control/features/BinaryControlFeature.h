#pragma once

#include "framework/control/features/AbstractControlFeature.h"

namespace qel {

/// A feature that is on or off, like a button.
class BinaryControlFeature : public AbstractControlFeature {
public:
    bool justOn() const { return changed && on; }
    bool justOff() const { return changed && !on; }

    void reset() override { on = false; }
    void receive(bool down, double) override {
        on = down;
        changed = true;
    }

    bool on = false;
};

} // namespace qel
