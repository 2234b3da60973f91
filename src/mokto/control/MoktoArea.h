#pragma once

#include "framework/maths/Vector2D.h"

#include <functional>
#include <string>

namespace qel {

/// A hit area: a rectangle in a player's space, tied to the timeline instance that shows its looks.
struct MoktoArea {
    static constexpr int STATE_OFF = 1;
    static constexpr int STATE_OVER = 2;
    static constexpr int STATE_DOWN = 3;

    using ClickListener = std::function<void(const std::string& path)>;

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    /// In radians, clockwise about (x, y).
    double r = 0;
    std::string path;
    int pathID = 0;
    /// The owner's number for the area, such as its place in a menu.
    int selectionID = 0;
    ClickListener onClick;
    bool enabled = true;
    int state = STATE_OFF;
    int offFrame = 1;
    int overFrame = 2;
    int downFrame = 3;

    /// The edges are inside.
    bool contains(Point point) const {
        const Vector2D offset = Vector2D(point.x - x, point.y - y).rotate(r);
        return offset.x >= 0 && offset.x <= w && offset.y >= 0 && offset.y <= h;
    }

    int frame() const { return state == STATE_OFF ? offFrame : state == STATE_OVER ? overFrame : downFrame; }
};

} // namespace qel
