#pragma once

#include <memory>
#include <utility>

namespace qel {

/// A member that ties callbacks to its owner: one that `guard` has wrapped does nothing once the owner
/// has gone or has called `end`.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Cancels every callback guarded so far; later ones are unaffected.
    void end() { _alive = std::make_shared<char>(); }

private:
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace qel
