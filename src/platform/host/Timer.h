#pragma once

#include <functional>
#include <memory>

namespace qel {

struct PendingCall;

/// A one-shot timer on the host's clock. Its callback runs between frames, never inside `start`. The timer
/// is stopped when this handle goes or is assigned to; the callback may destroy or restart it.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(double milliseconds, std::function<void()> callback);
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    /// Starts anew, dropping a callback that is still due.
    void start(double milliseconds, std::function<void()> callback);
    void stop();
    bool running() const;

    /// A timer that nobody can stop, for a callback that must outlive its starter and holds all it needs.
    static void detached(double milliseconds, std::function<void()> callback);

private:
    std::shared_ptr<PendingCall> _call;
};

} // namespace qel
