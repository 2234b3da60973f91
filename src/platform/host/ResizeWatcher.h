#pragma once

#include "platform/host/Host.h"

#include <optional>

namespace qel {

/// Turns a window manager's changes of size, which are only reported afterwards, into resizing requests.
/// It waits until a size has settled, and never asks about the manager's answer to the game's own wish: a
/// manager that insists on a size gets to keep it. Times are in milliseconds.
class ResizeWatcher {
public:
    explicit ResizeWatcher(const Rect& bounds) : _agreed(bounds), _seen(bounds) {}

    /// Takes the window's bounds as they are now, and answers a request if it is time for one. None is made
    /// while the player is `stillDragging`, which is only asked when it matters.
    std::optional<WindowResizing> watch(const Rect& bounds, double now,
                                        const std::function<bool()>& stillDragging);

    /// The game has just asked for other bounds, or for another display state.
    void expectAnswer(double now);

private:
    Rect _agreed;
    Rect _seen;
    Rect _lastRequested;
    double _settledAt = 0;
    double _answerDeadline = 0;
};

} // namespace qel
