#pragma once

#include "platform/serial/Amf.h"

/// The contents of a store's file: a header that tells whole contents from damaged ones, then the store's
/// properties as one AMF 3 object.
///
///     "QELS"  the length of the object  its CRC-32  the object
///
/// The two numbers are unsigned, of four bytes, least significant first. Files of earlier releases hold the
/// object alone, and are still read.
namespace qel::storefile {

Bytes encode(const amf::Object& properties);

/// Throws `Error`, saying what is wrong, for contents that are damaged, cut short or not a store's.
amf::Object decode(ByteView contents);

} // namespace qel::storefile
