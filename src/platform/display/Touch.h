#pragma once

#include "platform/core/Geometry.h"

namespace qel {

class DisplayObject;

enum class TouchPhase {
    Hover, ///< The pointer moves with its button up.
    Begin,
    Move,
    Rest, ///< The pointer is reported again, pressed, where it was.
    End,
};

/// What the pointer just did. It is told to its target and then to each of the target's ancestors. An
/// object that a hovering pointer has left is told too, and finds that the touch is no longer on it.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point position; ///< On the stage.

    /// The object under the pointer, or null; from a press to its release, the one that took the press.
    DisplayObject* target = nullptr;

    /// Whether the target is `object` or lies inside it.
    bool isOn(const DisplayObject& object) const;
};

} // namespace qel
