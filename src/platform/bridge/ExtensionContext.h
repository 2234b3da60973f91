#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class ExtensionContext;

/// The far side of an extension: a machine's own services, called by name.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    /// Answers whether the call was sent. Its outcome follows by `context.sendStatus`.
    virtual bool call(ExtensionContext& context, const std::string& operation,
                      const std::vector<std::any>& arguments) = 0;
};

/// The game's line to a native extension. What the arguments and results hold is for the two sides to agree.
class ExtensionContext {
public:
    /// Offers a native side under a context id; null withdraws it.
    static void registerNative(const std::string& id, std::shared_ptr<NativeExtension> native);

    /// Null if no native side has this id.
    static std::unique_ptr<ExtensionContext> create(const std::string& id);

    /// Answers whether the call was sent.
    bool call(const std::string& operation, const std::vector<std::any>& arguments = {});

    /// For the native side: between frames, puts `value` (if there is one) into `result` and dispatches
    /// `status`.
    void sendStatus(std::string code, std::any value = {});

    Signal<const std::string&> status;
    std::any result;

private:
    explicit ExtensionContext(std::shared_ptr<NativeExtension> native);

    std::shared_ptr<NativeExtension> _native;
    Lifetime _lifetime;
};

} // namespace qel
