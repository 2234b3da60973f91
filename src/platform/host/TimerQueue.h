#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qel {

/// A callback that waits for its time. It is empty once it has run or has been called off.
struct PendingCall {
    double due = 0;
    std::uint64_t serial = 0;
    std::function<void()> callback;
};

/// The host's pending timers, run by due time and then in the order they were added.
class TimerQueue {
public:
    ~TimerQueue() { clear(); }

    std::shared_ptr<PendingCall> add(double due, std::function<void()> callback);

    /// Runs what is due. A call added meanwhile waits for the next run, so a chain cannot starve the frames.
    void run(double now);

    std::optional<double> nextDue() const;
    std::size_t pendingCount() const;
    void clear();

private:
    std::vector<std::shared_ptr<PendingCall>> _calls;
    std::uint64_t _nextSerial = 0;
};

} // namespace qel
