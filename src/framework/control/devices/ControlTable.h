#pragma once

#include "platform/host/Pad.h"

#include <span>
#include <string_view>

namespace qel {

struct NamedControl {
    std::string_view rawId;
    std::string_view name;
};

/// What one model's raw controls are called.
using ControlTable = std::span<const NamedControl>;

/// Controls that the table does not list keep their names.
inline void applyNames(ControlTable table, Pad& device) {
    for (const auto& [rawId, name] : table)
        if (PadControl* control = device.control(rawId))
            control->name = name;
}

} // namespace qel
