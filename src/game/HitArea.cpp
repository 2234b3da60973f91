/*
 * Adds a menu button's hit area to a MoktoClick, with a handler that drops the string it is given.
 */
#include "game/HitArea.h"

#include "mokto/control/MoktoClick.h"

#include <utility>

namespace qel {

void addHitArea(MoktoClick& areas, std::string_view path, const HitArea& area,
                std::function<void()> onClick) {
    // Undoes the three-quarter layout: 960 wide there is 960 * 4 / 3 = 1280 as designed.
    constexpr double LAYOUT_SCALE = 4.0 / 3;
    const Rect& box = area.bounds;
    areas.addArea(
        path, [onClick = std::move(onClick)](const std::string&) { onClick(); }, box.x, box.y, box.width,
        box.height, area.degrees, LAYOUT_SCALE, area.selectionID);
}

} // namespace qel
