/*
 * Decides at each look at the window whether to accept its size silently, wait, or ask the game
 * about it.
 */
#include "platform/host/ResizeWatcher.h"

#include <utility>

namespace qel {
namespace {

constexpr double SETTLE_TIME = 200;
constexpr double ANSWER_TIME = 500;

bool sameSize(const Rect& a, const Rect& b) {
    return a.width == b.width && a.height == b.height;
}

} // namespace

std::optional<WindowResizing> ResizeWatcher::watch(const Rect& bounds, double now,
                                                   const std::function<bool()>& stillDragging) {
    // Each new size restarts the wait: one first seen at 1000 can be asked about from 1200. A mere
    // move does not.
    if (!sameSize(bounds, std::exchange(_seen, bounds)))
        _settledAt = now + SETTLE_TIME;

    // A size that comes back after the game has corrected it is the manager's last word.
    if (now < _answerDeadline || sameSize(bounds, _agreed) || sameSize(bounds, _lastRequested)) {
        _agreed = bounds;
        return std::nullopt;
    }
    if (now < _settledAt || stillDragging())
        return std::nullopt;

    // Remembered so that the same size, seen again, is accepted without a second request.
    _lastRequested = bounds;
    return WindowResizing{std::exchange(_agreed, bounds), bounds};
}

void ResizeWatcher::expectAnswer(double now) {
    _answerDeadline = now + ANSWER_TIME;
}

} // namespace qel
