#pragma once

#include <cstdint>

namespace qel::amf {

/// The byte that opens a value. Those from `XmlDocument` up are composites: they have an identity and
/// can be referred to again.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

inline constexpr int smallestInteger = -(1 << 28);
inline constexpr int largestInteger = (1 << 28) - 1;

/// Flags in an object's header, once the bit that tells it from a reference has been shifted out.
inline constexpr std::uint32_t inlineTraitsFlag = 1;
inline constexpr std::uint32_t externalizableFlag = 2;
inline constexpr std::uint32_t dynamicFlag = 4;
inline constexpr int memberCountShift = 3;

/// The deepest nesting read or written. It is generous because a graph is stored depth first: a chain
/// of nodes takes up to three levels for each.
inline constexpr int maxDepth = 2000;

} // namespace qel::amf
