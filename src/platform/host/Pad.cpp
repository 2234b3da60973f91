/*
 * Holds a pad's controls and passes on changes to their readings.
 */
#include "platform/host/Pad.h"

#include <algorithm>

namespace qel {

Pad::Pad(std::string name, std::span<const std::string> controlIds) : _name(std::move(name)) {
    for (const std::string& id : controlIds)
        _controls.push_back({id});
}

PadControl* Pad::control(std::string_view id) {
    const auto found = std::ranges::find(_controls, id, &PadControl::id);
    return found == _controls.end() ? nullptr : &*found;
}

void Pad::report(std::string_view id, double value) {
    PadControl* reported = control(id);
    // A reading that arrives while the pad is disabled is dropped, not stored, so after enabling,
    // the old value stands until the next report.
    if (!enabled || !reported || reported->value == value)
        return;
    reported->value = value;
    changed.dispatch(*reported);
}

} // namespace qel
