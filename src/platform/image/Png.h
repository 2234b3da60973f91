#pragma once

#include "platform/image/Bitmap.h"

namespace qel {

/// Reads a PNG file of any colour type and premultiplies it. Throws `Error` for a malformed one.
Bitmap decodePng(ByteView file);

/// Writes an 8-bit RGBA file, with straight alpha as the format demands.
Bytes encodePng(const Bitmap& bitmap);

} // namespace qel
