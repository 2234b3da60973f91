/*
 * Turns the properties into the bytes of a store file and back. `encode` puts a header of 12 bytes
 * before the AMF object: the mark, the object's size and its checksum. `decode` tests all three
 * before it parses, but also takes a bare object with no header, which has no checksum to test.
 * Errors give only the reason; `LocalStore` adds the file's name when it logs them.
 */
#include "platform/storage/StoreFile.h"

#include "platform/core/Error.h"
#include "platform/serial/AmfFormat.h"

#include <algorithm>
#include <array>

namespace qel::storefile {
namespace {

constexpr std::array<std::uint8_t, 4> MAGIC{'Q', 'E', 'L', 'S'};
constexpr std::size_t NUMBER_SIZE = 4;
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 2 * NUMBER_SIZE;

/// CRC-32 as zip and PNG have it, which tells every change of up to four bytes in a row.
std::uint32_t checksum(ByteView bytes) {
    // Built on the first call, then kept: one entry for each value a byte can have.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            std::uint32_t value = byte;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            entries[byte] = value;
        }
        return entries;
    }();
    std::uint32_t value = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes)
        value = table[(value ^ byte) & 0xFF] ^ (value >> 8);
    return ~value;
}

void appendNumber(Bytes& bytes, std::uint32_t number) {
    // Low byte first, whatever the machine's own order: 300 is stored as 2C 01 00 00.
    for (std::size_t place = 0; place < NUMBER_SIZE; ++place)
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * place)));
}

std::uint32_t numberAt(ByteView bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // Checks no bounds, so the caller must know that four bytes follow `offset`. Widening before
    // the shift keeps a high byte out of an `int`'s sign bit.
    for (std::size_t place = 0; place < NUMBER_SIZE; ++place)
        number |= std::uint32_t{bytes[offset + place]} << (8 * place);
    return number;
}

/// The object of a file that has a header, once that has vouched for it.
ByteView checkedObject(ByteView contents) {
    // Has to come first, as `subspan` and `numberAt` below rely on a whole header.
    if (contents.size() < HEADER_SIZE)
        throw Error("it is cut short");
    const ByteView object = contents.subspan(HEADER_SIZE);
    if (numberAt(contents, MAGIC.size()) != object.size())
        throw Error("it is cut short or too long");
    if (numberAt(contents, MAGIC.size() + NUMBER_SIZE) != checksum(object))
        throw Error("it is damaged");
    return object;
}

} // namespace

Bytes encode(const amf::Object& properties) {
    const Bytes object = amf::encode(amf::Value(properties));
    Bytes contents(MAGIC.begin(), MAGIC.end());
    appendNumber(contents, static_cast<std::uint32_t>(object.size()));
    appendNumber(contents, checksum(object));
    contents.insert(contents.end(), object.begin(), object.end());
    return contents;
}

amf::Object decode(ByteView contents) {
    ByteView object = contents;
    // The `min` keeps `first` within contents shorter than the mark, which then simply do not
    // match.
    if (std::ranges::equal(contents.first(std::min(contents.size(), MAGIC.size())), MAGIC))
        object = checkedObject(contents);
    else if (contents.empty() || contents[0] != static_cast<std::uint8_t>(amf::Marker::Object))
        throw Error("it is not a store");

    const amf::Value root = amf::decode(object);
    // A matching checksum shows that the bytes are unchanged, not that their root is an object.
    if (!root.get<amf::Object>())
        throw Error("it holds no object");
    return *root.get<amf::Object>();
}

} // namespace qel::storefile
