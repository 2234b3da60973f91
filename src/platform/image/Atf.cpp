/*
 * Reads and writes ATF texture files that hold raw DXT blocks. Decoding walks a shrinking view of
 * the file, checks each length before using it, and copies out the DXT blocks of the first level,
 * cut to the rows the caller wants. Encoding writes the newer layout with a single level. Damaged
 * or unsupported input ends in an `Error`.
 */
#include "platform/image/Atf.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <bit>

namespace qel {
namespace {

constexpr std::string_view SIGNATURE = "ATF";
constexpr std::size_t LAYOUT_OFFSET = 6; // The oldest files have their format here.
constexpr std::uint32_t NEWER_LAYOUT = 0xFF;
constexpr std::uint32_t VERSION = 3;
constexpr std::uint32_t CUBE_MAP = 0x80;
constexpr std::uint32_t FORMAT_DXT1 = 3;
constexpr std::uint32_t FORMAT_DXT5 = 5;

/// A level has a record for each family of GPU; DXT comes first.
constexpr int OTHER_RECORDS = 3;

template <class... Pieces>
[[noreturn]] void fail(const Pieces&... fault) {
    throw Error(concat("Bad ATF: ", fault...));
}

// Cuts `count` bytes off the front of `rest`, which is left as it was when too few remain. The
// result is a view into the file, not a copy.
ByteView take(ByteView& rest, std::size_t count) {
    if (count > rest.size())
        fail("the file is cut short");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

// The most significant byte comes first: 0, 1, 0 reads as 256.
std::uint32_t takeNumber(ByteView& rest, std::size_t byteCount) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(rest, byteCount))
        value = value << 8 | byte;
    return value;
}

// A side is stored as its base 2 logarithm, so 3 means 8. The bound is checked before the shift,
// which a large byte would otherwise overflow.
int takeSide(ByteView& rest) {
    const std::uint32_t log2 = takeNumber(rest, 1);
    if (log2 > static_cast<std::uint32_t>(std::countr_zero(unsigned{ATF_MAX_SIDE})))
        fail("a side is longer than ", ATF_MAX_SIDE);
    return 1 << log2;
}

void putNumber(Bytes& file, std::size_t value, int byteCount) {
    while (byteCount--)
        file.push_back(static_cast<std::uint8_t>(value >> 8 * byteCount));
}

void putSide(Bytes& file, int side) {
    if (side > ATF_MAX_SIDE || side < 1 || !std::has_single_bit(static_cast<unsigned>(side)))
        throw Error(concat("An ATF texture cannot have a side of ", side));
    putNumber(file, std::countr_zero(static_cast<unsigned>(side)), 1);
}

} // namespace

DxtImage decodeAtf(ByteView file, int wantedRows) {
    ByteView rest = file;
    if (asText(take(rest, SIGNATURE.size())) != SIGNATURE)
        fail("the signature is missing");
    // In the older layout three bytes of signature and three of length put the format at offset 6.
    // No accepted format is 0xFF, so that value marks the newer layout.
    const bool newer = file.size() > LAYOUT_OFFSET && file[LAYOUT_OFFSET] == NEWER_LAYOUT;
    if (newer)
        take(rest, 5); // Mipmap flags and version: neither moves the first record.
    const std::size_t lengthBytes = newer ? 4 : 3;
    const std::uint32_t bodyLength = takeNumber(rest, lengthBytes);
    // Later reads are confined to the stated body, and bytes after it are ignored.
    ByteView body = take(rest, bodyLength);

    const std::uint32_t format = takeNumber(body, 1);
    if (format & CUBE_MAP)
        fail("cube maps are not supported");
    if (format != FORMAT_DXT1 && format != FORMAT_DXT5)
        fail("format ", format, " is not supported, only raw DXT blocks");

    DxtImage image;
    image.format = format == FORMAT_DXT1 ? DxtFormat::Dxt1 : DxtFormat::Dxt5;
    image.width = takeSide(body);
    image.height = takeSide(body);
    if (takeNumber(body, 1) == 0)
        fail("it has no levels");

    const std::uint32_t length = takeNumber(body, lengthBytes);
    // The length must fit the full height, so this check comes before the height is cut.
    if (length != dxtByteCount(image.width, image.height, image.format))
        fail(length, " bytes of blocks do not make ", image.width, " by ", image.height, " pixels");
    // The cut falls between rows of blocks, and zero or negative `wantedRows` count as 1. The new
    // height need not be a power of two: `encodeAtf` refuses one of 12.
    image.height =
        std::min(image.height, dxtBlocksFor(std::clamp(wantedRows, 1, ATF_MAX_SIDE)) * DXT_BLOCK_SIDE);
    const ByteView blocks = take(body, length).first(dxtByteCount(image.width, image.height, image.format));
    image.blocks.assign(blocks.begin(), blocks.end());
    return image;
}

Bytes encodeAtf(const DxtImage& image) {
    Bytes body;
    putNumber(body, image.format == DxtFormat::Dxt1 ? FORMAT_DXT1 : FORMAT_DXT5, 1);
    putSide(body, image.width);
    putSide(body, image.height);
    putNumber(body, 1, 1);
    putNumber(body, image.blocks.size(), 4);
    body.insert(body.end(), image.blocks.begin(), image.blocks.end());
    // The other GPU families get a length of zero and no data.
    for (int i = 0; i < OTHER_RECORDS; ++i)
        putNumber(body, 0, 4);

    Bytes file(SIGNATURE.begin(), SIGNATURE.end());
    // As four bytes this is 0, 0, 0, 0xFF, which puts the marker at offset 6, where `decodeAtf`
    // looks for it.
    putNumber(file, NEWER_LAYOUT, 4);
    putNumber(file, VERSION, 1);
    // For 8 by 8 pixels of DXT1 the blocks take 32 bytes, the body 52 and the file 64.
    putNumber(file, body.size(), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace qel
