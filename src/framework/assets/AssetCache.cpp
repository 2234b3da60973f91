/*
 * Hands the map to the AMF encoder and reads it back by type.
 */
#include "framework/assets/AssetCache.h"

#include "platform/serial/Amf.h"

namespace qel {

Bytes encodeAssetCache(const AssetCache& cache) {
    return amf::encode(cache);
}

AssetCache decodeAssetCache(ByteView stored) {
    return amf::decode<AssetCache>(stored);
}

} // namespace qel
