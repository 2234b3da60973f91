#include "platform/host/TimerQueue.h"

#include <algorithm>
#include <utility>

namespace qel {

std::shared_ptr<PendingCall> TimerQueue::add(double due, std::function<void()> callback) {
    return _calls.emplace_back(
        std::make_shared<PendingCall>(PendingCall{due, _nextSerial++, std::move(callback)}));
}

void TimerQueue::run(double now) {
    const std::uint64_t firstNewSerial = _nextSerial;
    // There are only ever a few, so a search for each is cheaper than keeping them sorted.
    for (;;) {
        PendingCall* next = nullptr;
        for (const auto& call : _calls)
            if (call->callback && call->due <= now && call->serial < firstNewSerial &&
                (!next || call->due < next->due))
                next = call.get();
        if (!next)
            break;
        std::exchange(next->callback, nullptr)();
    }
    std::erase_if(_calls, [](const auto& call) { return !call->callback; });
}

std::optional<double> TimerQueue::nextDue() const {
    std::optional<double> earliest;
    for (const auto& call : _calls)
        if (call->callback && (!earliest || call->due < *earliest))
            earliest = call->due;
    return earliest;
}

std::size_t TimerQueue::pendingCount() const {
    return std::ranges::count_if(_calls, [](const auto& call) { return call->callback != nullptr; });
}

void TimerQueue::clear() {
    // Dropping a callback destroys what it holds, and that may start or stop timers.
    while (!_calls.empty())
        for (const auto& call : std::exchange(_calls, {}))
            std::exchange(call->callback, nullptr);
}

} // namespace qel
