/*
 * Connects the game to native sides kept in one map by id. A context shares ownership of the side
 * it was created with, so replacing or withdrawing an id affects only contexts created later.
 * Calls go straight through, while statuses are posted to the host and dropped if the context has
 * gone by their turn.
 */
#include "platform/bridge/ExtensionContext.h"

#include "platform/host/Host.h"

#include <map>

namespace qel {
namespace {

std::map<std::string, std::shared_ptr<NativeExtension>> natives;

} // namespace

ExtensionContext::ExtensionContext(std::shared_ptr<NativeExtension> native) : _native(std::move(native)) {}

void ExtensionContext::registerNative(const std::string& id, std::shared_ptr<NativeExtension> native) {
    natives[id] = std::move(native);
}

std::unique_ptr<ExtensionContext> ExtensionContext::create(const std::string& id) {
    const auto found = natives.find(id);
    if (found == natives.end() || !found->second)
        return nullptr;
    return std::unique_ptr<ExtensionContext>(new ExtensionContext(found->second));
}

bool ExtensionContext::call(const std::string& operation, const std::vector<std::any>& arguments) {
    return _native->call(*this, operation, arguments);
}

void ExtensionContext::sendStatus(std::string code, std::any value) {
    Host::current().post(_lifetime.guard([this, code = std::move(code), value = std::move(value)] {
        // A status without a value leaves the previous `result` in place.
        if (value.has_value())
            result = value;
        status.dispatch(code);
    }));
}

} // namespace qel
