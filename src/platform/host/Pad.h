#pragma once

#include "platform/core/Signal.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// One button or stick axis of a pad.
struct PadControl {
    /// The raw id, such as "AXIS_0" or "BUTTON_4".
    std::string id;
    /// What the game calls it; empty until the game says.
    std::string name;
    /// 0 or 1 for a button, -1 to 1 for an axis.
    double value = 0;
};

/// A game controller that is plugged in. It lives until the host has dispatched `padRemoved` for it.
class Pad {
public:
    Pad(std::string name, std::span<const std::string> controlIds);

    const std::string& name() const { return _name; }
    std::span<PadControl> controls() { return _controls; }

    /// The control with this raw id, or null.
    PadControl* control(std::string_view id);

    /// For the host: takes a new reading, and dispatches `changed` if it differs and the pad is enabled.
    void report(std::string_view id, double value);

    bool enabled = false;
    /// The longest time between two readings while the host is idle, in milliseconds; 0 for once a frame.
    int sampleInterval = 0;
    Signal<PadControl&> changed;

private:
    std::string _name;
    std::vector<PadControl> _controls;
};

} // namespace qel
