#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <string_view>

namespace qel {

class MoktoClick;

/// Where a button of a menu can be clicked, measured on a layout three quarters of the designed size.
struct HitArea {
    Rect bounds;
    double degrees = 0;
    int selectionID = 0;
};

void addHitArea(MoktoClick& areas, std::string_view path, const HitArea& area, std::function<void()> onClick);

} // namespace qel
