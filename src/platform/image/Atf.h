#pragma once

#include "platform/image/Dxt.h"

namespace qel {

/// The sides of an ATF texture are powers of two up to this.
inline constexpr int ATF_MAX_SIDE = 4096;

/// Reads the full-size level of an ATF file of raw DXT blocks. Throws `Error` for a malformed file, a cube
/// map or any other kind of contents. Blocks below the first `wantedRows` rows of pixels are left out.
DxtImage decodeAtf(ByteView file, int wantedRows = ATF_MAX_SIDE);

/// Writes a version 3 file of one level. Throws `Error` for a size that the format cannot hold.
Bytes encodeAtf(const DxtImage& image);

} // namespace qel
