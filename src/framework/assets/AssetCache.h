#pragma once

#include "platform/core/Bytes.h"

#include <map>
#include <string>

namespace qel {

/// From asset ids to their whole files. It is stored as one AMF 3 dictionary of byte arrays.
using AssetCache = std::map<std::string, SharedBytes>;

Bytes encodeAssetCache(const AssetCache& cache);

/// Throws `Error` if the bytes are anything else.
AssetCache decodeAssetCache(ByteView stored);

} // namespace qel
