/*
 * Keeps one table from alias to binding for the whole process, with a mutex held around each
 * access.
 */
#include "platform/serial/AmfBinding.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <map>
#include <mutex>

namespace qel::amf {

namespace {

struct Registry {
    std::mutex mutex;
    // The keys are views and the values plain pointers, so a binding must outlive the table.
    std::map<std::string_view, const Binding*> byAlias;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void registerBinding(const Binding& binding) {
    const std::scoped_lock lock(registry().mutex);
    // `emplace` leaves an existing entry alone and returns it, so the same binding passes again
    // and a different one throws.
    if (registry().byAlias.emplace(binding.alias, &binding).first->second != &binding)
        throw Error(concat("two classes claim the AMF alias ", binding.alias));
}

bool isRegistered(const Binding& binding) {
    const std::scoped_lock lock(registry().mutex);
    const auto found = registry().byAlias.find(binding.alias);
    return found != registry().byAlias.end() && found->second == &binding;
}

} // namespace qel::amf
