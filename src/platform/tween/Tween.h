#pragma once

#include "platform/tween/TweenStep.h"

#include <memory>

namespace qel {

/// Plays a `TweenStep` by the host's clock, moving just before each frame and never inside the constructor.
/// It stops where it is, without its completion, when this handle goes or is assigned to. Its own callbacks
/// may stop, replace or destroy it.
///
///     _iris = Tween(TweenStep::value(radius(), 0, 0.6, [this](double r) { setRadius(r); }), onClosed);
class [[nodiscard]] Tween {
public:
    Tween() = default;
    explicit Tween(TweenStep step, std::function<void()> onComplete = {});
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&& other) noexcept;
    ~Tween() { stop(); }

    void stop();
    /// False again by the time `onComplete` runs.
    bool running() const;

private:
    struct Playing;
    std::shared_ptr<Playing> _playing;
};

} // namespace qel
