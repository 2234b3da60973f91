#pragma once

#include "platform/core/Signal.h"

namespace qel {

namespace amf {
class Value;
}

/// The base of a service that keeps a save away from this machine.
class AbstractCloudSaves {
public:
    virtual ~AbstractCloudSaves() = default;

    Signal<const amf::Value&> onLoad;
    Signal<bool> onSave;

    virtual Signal<const amf::Value&>& load();
    virtual Signal<bool>& save(const amf::Value& data);
};

} // namespace qel
