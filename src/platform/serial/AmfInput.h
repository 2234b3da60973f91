#pragma once

#include "platform/core/Bytes.h"
#include "platform/serial/AmfFormat.h"

#include <bit>

namespace qel::amf {

/// A checked cursor over encoded bytes, which knows the format's numbers.
class Input {
public:
    explicit Input(ByteView bytes) : _bytes(bytes) {}

    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }

    /// Only to a position that has been reached before.
    void seek(std::size_t position) { _position = position; }

    /// Names the member being read in the messages that follow. The name must outlast them.
    void setContext(std::string_view member) { _context = member; }

    /// Throws, adding the place in the input.
    [[noreturn]] void fail(std::string_view fault) const;

    Marker peekMarker() const {
        need(1);
        return Marker{_bytes[_position]};
    }

    ByteView take(std::size_t count) {
        need(count);
        _position += count;
        return _bytes.subspan(_position - count, count);
    }

    std::uint8_t takeByte() { return take(1)[0]; }
    Marker takeMarker() { return Marker{takeByte()}; }

    std::uint32_t takeU29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t byte = takeByte();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
        return value << 8 | takeByte();
    }

    int takeInteger() { return static_cast<std::int32_t>(takeU29() << 3) >> 3; }

    std::uint32_t takeU32() {
        const ByteView b = take(4);
        return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    }

    double takeDouble() {
        const std::uint64_t high = takeU32();
        return std::bit_cast<double>(high << 32 | takeU32());
    }

    /// One item of an int, uint or double vector.
    double takeVectorItem(Marker vector) {
        if (vector == Marker::DoubleVector)
            return takeDouble();
        const std::uint32_t bits = takeU32();
        return vector == Marker::IntVector ? static_cast<double>(static_cast<std::int32_t>(bits)) : bits;
    }

private:
    void need(std::size_t count) const {
        if (count > remaining())
            fail("it ends too soon");
    }

    ByteView _bytes;
    std::size_t _position = 0;
    std::string_view _context;
};

} // namespace qel::amf
