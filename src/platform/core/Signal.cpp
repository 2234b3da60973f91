#include "platform/core/Signal.h"

#include <sigc++/sigc++.h>

namespace qel {

struct Connection::Link {
    sigc::connection connection;
    ~Link() { connection.disconnect(); }
};

Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

void Connection::disconnect() {
    _link.reset();
}

bool Connection::connected() const {
    return _link && _link->connection.connected();
}

struct UntypedSignal::Listeners {
    sigc::signal<void(void*)> signal;
};

UntypedSignal::UntypedSignal() = default;
UntypedSignal::~UntypedSignal() = default;

Connection UntypedSignal::add(std::function<void(void*)> listener, bool once) {
    // Made on first use: most display objects never get a listener.
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();

    Connection handle;
    handle._link = std::make_unique<Connection::Link>();
    // The slot only runs while it is connected, and so while its link exists.
    Connection::Link* link = handle._link.get();
    link->connection =
        _listeners->signal.connect([link, once, listener = std::move(listener)](void* arguments) {
            if (once)
                link->connection.disconnect();
            listener(arguments);
        });
    return handle;
}

void UntypedSignal::dispatch(void* arguments) {
    if (!empty())
        _listeners->signal.emit(arguments);
}

void UntypedSignal::removeAll() {
    if (_listeners)
        _listeners->signal.clear();
}

bool UntypedSignal::empty() const {
    return !_listeners || _listeners->signal.empty();
}

} // namespace qel
