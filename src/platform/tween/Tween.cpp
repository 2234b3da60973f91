/*
 * Plays a step's tracks against the host's clock from a callback on `beforeFrame`. The constructor
 * moves the step into shared state and connects the callback; each tick then applies the tracks
 * that are due, in list order. The connection doubles as the running flag: stopping or assigning
 * drops it, and a tick in progress looks at it after each track.
 */
#include "platform/tween/Tween.h"

#include "platform/host/Host.h"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

/// Keeps rounding from putting off, by a frame, an end that falls exactly on one.
constexpr double TOLERANCE_SECONDS = 1e-9;

} // namespace

struct Tween::Playing : std::enable_shared_from_this<Playing> {
    TweenStep step;
    std::function<void()> onComplete;
    double startTime = 0;
    Connection tick;

    void advance() {
        // A callback may drop the handle.
        const auto keep = shared_from_this();
        const double elapsed = (Host::current().now() - startTime) / 1000;
        const auto reached = [elapsed](double time) { return elapsed >= time - TOLERANCE_SECONDS; };

        for (TweenStep::Track& track : step._tracks) {
            if (track.finished || !reached(track.start))
                continue;
            track.finished = reached(track.start + track.duration);
            // A track without duration is finished as soon as it starts, so the division never
            // meets zero. The tolerance can let a track start a hair early, hence the floor of 0.
            track.apply(track.finished ? 1 : std::max(0.0, (elapsed - track.start) / track.duration));
            if (!tick.connected())
                return;
        }
        if (reached(step._duration)) {
            tick.disconnect();
            step = {};
            if (onComplete)
                std::exchange(onComplete, nullptr)();
        }
    }
};

Tween::Tween(TweenStep step, std::function<void()> onComplete) : _playing(std::make_shared<Playing>()) {
    Host& host = Host::current();
    _playing->step = std::move(step);
    _playing->onComplete = std::move(onComplete);
    _playing->startTime = host.now();
    // The callback holds a plain pointer: a shared one would let the state keep itself alive
    // through its own connection.
    _playing->tick = host.beforeFrame.add([playing = _playing.get()] { playing->advance(); });
}

Tween& Tween::operator=(Tween&& other) noexcept {
    if (const auto old = std::exchange(_playing, std::move(other._playing)))
        old->tick.disconnect();
    return *this;
}

void Tween::stop() {
    if (const auto playing = std::move(_playing))
        playing->tick.disconnect();
}

bool Tween::running() const {
    return _playing && _playing->tick.connected();
}

} // namespace qel
