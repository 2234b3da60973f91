#pragma once

#include <functional>
#include <memory>
#include <tuple>

namespace qel {

/// One listener's place on a signal. The listener is removed when this handle goes or is assigned to.
/// It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    void disconnect();
    bool connected() const;

private:
    friend class UntypedSignal;
    struct Link;
    std::shared_ptr<Link> _link;
};

/// The part of `Signal` that does not depend on its arguments.
class UntypedSignal {
public:
    UntypedSignal();
    ~UntypedSignal();
    UntypedSignal(const UntypedSignal&) = delete;
    UntypedSignal& operator=(const UntypedSignal&) = delete;

    Connection add(std::function<void(void*)> listener, bool once);
    void dispatch(void* arguments);
    void removeAll();
    bool empty() const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;
};

/// A list of listeners, called in the order they were added. A listener may add or remove listeners,
/// itself included; one added during a dispatch waits for the next. A dispatch allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection add(Listener listener) { return _signal.add(untyped(std::move(listener)), false); }
    Connection addOnce(Listener listener) { return _signal.add(untyped(std::move(listener)), true); }
    void removeAll() { _signal.removeAll(); }
    bool empty() const { return _signal.empty(); }

    void dispatch(Args... args) {
        std::tuple<Args&...> arguments(args...);
        _signal.dispatch(&arguments);
    }

private:
    static std::function<void(void*)> untyped(Listener listener) {
        return [listener = std::move(listener)](void* arguments) {
            std::apply(listener, *static_cast<std::tuple<Args&...>*>(arguments));
        };
    }

    UntypedSignal _signal;
};

} // namespace qel
