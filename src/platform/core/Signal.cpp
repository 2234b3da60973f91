#include "platform/core/Signal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qel {
namespace {

/// Counts a scope in, and out again however it is left.
class Entered {
public:
    explicit Entered(int& depth) : _depth(depth) { ++_depth; }
    ~Entered() { --_depth; }

private:
    int& _depth;
};

} // namespace

struct Connection::Link {
    std::function<void(void*)> listener;
    bool once = false;
    bool connected = true;
    int runningCalls = 0;

    void disconnect() {
        connected = false;
        // What a listener has captured must stay for as long as it runs.
        if (runningCalls == 0)
            std::exchange(listener, nullptr);
    }

    void call(void* arguments) {
        {
            const Entered running(runningCalls);
            connected = !once;
            listener(arguments);
        }
        if (!connected)
            disconnect();
    }
};

Connection::Connection() = default;
Connection::Connection(Connection&&) noexcept = default;

Connection::~Connection() {
    disconnect();
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (const auto old = std::exchange(_link, std::move(other._link)))
        old->disconnect();
    return *this;
}

void Connection::disconnect() {
    if (const auto link = std::move(_link))
        link->disconnect();
}

bool Connection::connected() const {
    return _link && _link->connected;
}

struct UntypedSignal::Listeners {
    std::vector<std::shared_ptr<Connection::Link>> links;
    int runningWalks = 0;

    /// Visits the links that are connected now and still are at their turn.
    template <class Visit>
    void walk(Visit visit) {
        prune();
        const Entered walking(runningWalks);
        for (std::size_t i = 0, count = links.size(); i < count; ++i)
            if (links[i]->connected)
                visit(*links[i]);
    }

    void prune() {
        if (runningWalks == 0)
            std::erase_if(links, [](const auto& link) { return !link->connected; });
    }
};

UntypedSignal::UntypedSignal() = default;

UntypedSignal::~UntypedSignal() {
    removeAll();
}

Connection UntypedSignal::add(std::function<void(void*)> listener, bool once) {
    // Made on first use: most display objects never get a listener.
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    _listeners->prune();

    Connection handle;
    handle._link = std::make_shared<Connection::Link>(Connection::Link{std::move(listener), once});
    _listeners->links.push_back(handle._link);
    return handle;
}

void UntypedSignal::dispatch(void* arguments) {
    // The copy keeps the list, should a listener destroy the signal's owner.
    if (const auto listeners = _listeners)
        listeners->walk([arguments](Connection::Link& link) { link.call(arguments); });
}

void UntypedSignal::removeAll() {
    if (const auto listeners = _listeners)
        listeners->walk([](Connection::Link& link) { link.disconnect(); });
}

bool UntypedSignal::empty() const {
    return !_listeners ||
           std::ranges::none_of(_listeners->links, [](const auto& link) { return link->connected; });
}

} // namespace qel
