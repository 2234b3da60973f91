/*
 * Both requests throw here, so a service must override each one that its callers use.
 */
#include "framework/apis/AbstractCloudSaves.h"

#include "platform/core/Error.h"

namespace qel {

Signal<const amf::Value&>& AbstractCloudSaves::load() {
    throw Error("[AbstractCloudSaves.load] Abstract implementation");
}

Signal<bool>& AbstractCloudSaves::save(const amf::Value&) {
    throw Error("[AbstractCloudSaves.save] Abstract implementation");
}

} // namespace qel
