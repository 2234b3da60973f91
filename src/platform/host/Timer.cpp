/*
 * Ties a handle to a call in the host's queue, which both share. Stopping empties the callback,
 * and the queue skips and later erases the empty call.
 */
#include "platform/host/Timer.h"

#include "platform/host/Host.h"

#include <utility>

namespace qel {

Timer::Timer(double milliseconds, std::function<void()> callback) {
    Host& host = Host::current();
    _call = host._timers.add(host.now() + milliseconds, std::move(callback));
}

Timer& Timer::operator=(Timer&& other) noexcept {
    // The new call is in place before the old callback is destroyed, since that may destroy
    // objects that use this timer.
    if (const auto old = std::exchange(_call, std::move(other._call)))
        std::exchange(old->callback, nullptr);
    return *this;
}

void Timer::start(double milliseconds, std::function<void()> callback) {
    *this = Timer(milliseconds, std::move(callback));
}

void Timer::stop() {
    if (const auto call = std::move(_call))
        std::exchange(call->callback, nullptr);
}

bool Timer::running() const {
    return _call && _call->callback;
}

void Timer::detached(double milliseconds, std::function<void()> callback) {
    // Letting go of the call keeps the temporary's destructor from stopping it; the queue still
    // owns it.
    Timer(milliseconds, std::move(callback))._call.reset();
}

} // namespace qel
