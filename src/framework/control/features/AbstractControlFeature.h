#pragma once

#include "framework/control/features/ControlFeatureDisplay.h"

#include <limits>
#include <optional>

namespace qel {

class AbstractController;

/// One logical input of a controller. The input managers write it between frames, the game reads it during
/// the frame, and the controller's reset ends the frame.
class AbstractControlFeature {
public:
    AbstractControlFeature() = default;
    AbstractControlFeature(const AbstractControlFeature&) = delete;
    AbstractControlFeature& operator=(const AbstractControlFeature&) = delete;
    virtual ~AbstractControlFeature() = default;

    void update(double timeDiff, double time);
    /// Back to rest; `changed` is left alone.
    virtual void reset() {}
    /// Keeps every later reader in this frame from acting on the same press.
    void consume() { changed = false; }

    /// For the input managers: a bound key or button is `down` or not; an axis it drives stands at `value`.
    virtual void receive(bool down, double value) = 0;

    std::optional<ControlFeatureDisplay> display;
    /// Written since the end of the last frame, and not consumed.
    bool changed = false;
    double timeSinceChange = 0;
    double timeSincePreviousChange = std::numeric_limits<double>::max();
    double timeOfChange = 0;
    AbstractController* controller = nullptr;
};

} // namespace qel
