// The reader's tables, limits and plain values, and passing over what nobody asked for.

#include "platform/serial/AmfReader.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace qel::amf {

namespace {

// An input of 1,000 bytes may spend 8,388,608 + 64 * 1,000 = 8,452,608 before it is refused. The
// fixed part lets a small input refer to the same things many times.
constexpr std::size_t baseAllowance = 8 << 20;
constexpr std::size_t allowancePerByte = 64;
constexpr std::size_t longestAliasShown = 100;

// A marker is cast from whatever byte is there, so values above `Dictionary` can occur and need
// the upper bound.
bool isComposite(Marker marker) {
    return marker >= Marker::XmlDocument && marker <= Marker::Dictionary;
}

} // namespace

Reader::Reader(ByteView bytes, Heap* heap)
    : _input(bytes), _heap(heap), _allowance(baseAllowance + allowancePerByte * bytes.size()) {}

bool Reader::readFlag() {
    const Marker marker = _input.takeMarker();
    if (marker != Marker::False && marker != Marker::True)
        failExpecting("a flag");
    return marker == Marker::True;
}

double Reader::readNumber() {
    const Marker marker = _input.takeMarker();
    if (marker == Marker::Integer)
        return _input.takeInteger();
    if (marker != Marker::Double)
        failExpecting("a number");
    return _input.takeDouble();
}

std::string Reader::readString() {
    if (_input.takeMarker() != Marker::String)
        failExpecting("a string");
    return copy(takeText());
}

Bytes Reader::readBytes() {
    const Opened opened = open("a byte array");
    if (opened.marker != Marker::ByteArray)
        failExpecting("a byte array");
    const ByteView bytes = _input.take(checkedCount(opened.header, 1));
    close(opened);
    return {bytes.begin(), bytes.end()};
}

std::string_view Reader::takeText() {
    const std::uint32_t header = _input.takeU29();
    // With the low bit set the text follows, and the other bits are its length: 7 means three
    // bytes. With it clear they are an index: 4 means entry 2.
    if (!(header & 1)) {
        if (header >> 1 >= _strings.size())
            fail("a reference to a string that is not there");
        return _strings[header >> 1];
    }
    const std::string_view text = asText(_input.take(header >> 1));
    // An empty text takes no index. A text at or before the last entry is being read a second
    // time, and adding it again would shift the indices that later references use.
    if (!text.empty() && (_strings.empty() || text.data() > _strings.back().data()))
        _strings.push_back(text);
    return text;
}

Reader::Traits& Reader::takeTraits(std::uint32_t header) {
    if (!(header & inlineTraitsFlag)) {
        if (header >> 1 >= _traits.size())
            fail("a reference to a class that is not there");
        return _traits[header >> 1];
    }
    // Braces evaluate from left to right, so `start` is the position before the alias is taken. A
    // header of 21 (binary 10101) means traits stored here, dynamic, with 21 >> 3 = 2 names.
    Traits traits{_input.position(), takeText(), (header & dynamicFlag) != 0};
    if (header & externalizableFlag)
        failAtClass(traits.alias, "is externalizable, which is not supported");
    traits.names.resize(checkedCount(header >> memberCountShift, sizeof(std::string_view)));
    for (std::string_view& name : traits.names)
        name = takeText();

    // On a second reading the class is already in the table, and the search finds it together with
    // its plans. A deque keeps references to its entries valid as it grows at the end, which
    // callers rely on while they read nested objects.
    if (_traits.empty() || traits.start > _traits.back().start)
        return _traits.emplace_back(std::move(traits));
    return *std::ranges::lower_bound(_traits, traits.start, {}, &Traits::start);
}

void Reader::failExpecting(std::string_view expected) const {
    fail(concat("expected ", expected));
}

void Reader::failAtClass(std::string_view alias, std::string_view fault) const {
    fail(concat("the class \"", alias.substr(0, longestAliasShown), "\" ", fault));
}

std::string Reader::copy(std::string_view text) {
    spend(text.size());
    return std::string(text);
}

void Reader::spend(std::size_t amount) {
    if (amount > _allowance)
        fail("it unfolds out of all proportion to its size");
    _allowance -= amount;
}

/// Pays for a stored number of items, each of which takes at least a byte of the input.
std::size_t Reader::checkedCount(std::size_t count, std::size_t itemSize) {
    if (count > _input.remaining())
        fail("it ends too soon");
    spend(count * itemSize);
    return count;
}

void Reader::descend() {
    if (++_depth > maxDepth)
        fail("it is nested too deeply");
}

// Positions are entered when a composite is opened, so a container gets its index before its
// contents do.
void Reader::enterInTable(std::size_t start) {
    if (_objects.empty() || start > _objects.back())
        _objects.push_back(start);
}

/// Moves to the body of the next composite, or of the one that it refers to.
Reader::Opened Reader::open(std::string_view expected) {
    Opened opened{.start = _input.position()};
    opened.marker = _input.takeMarker();
    if (!isComposite(opened.marker))
        failExpecting(expected);
    std::uint32_t header = _input.takeU29();
    if (header & 1) {
        enterInTable(opened.start);
    } else {
        if (header >> 1 >= _objects.size())
            fail("a reference to an object that is not there");
        opened.resume = _input.position();
        opened.start = _objects[header >> 1];
        _input.seek(opened.start);
        opened.marker = _input.takeMarker();
        // Only composites stored in full are in the table, so this header cannot be another
        // reference.
        header = _input.takeU29();
    }
    opened.header = header >> 1;
    descend();
    return opened;
}

void Reader::close(const Opened& opened) {
    --_depth;
    if (opened.resume) {
        // A second reading costs the bytes it passed over, so references inside references cannot
        // multiply the work without limit.
        spend(_input.position() - opened.start);
        _input.seek(opened.resume);
    }
}

// A body reached through a reference need not be passed over, because `close` jumps back to just
// after the reference.
void Reader::closeUnread(const Opened& opened) {
    if (!opened.resume)
        skipBody(opened);
    close(opened);
}

void Reader::skip() {
    const Marker marker = _input.peekMarker();
    if (marker > Marker::String)
        return closeUnread(open("a value"));
    _input.takeMarker();
    if (marker == Marker::Integer)
        _input.takeInteger();
    else if (marker == Marker::Double)
        _input.takeDouble();
    else if (marker == Marker::String)
        takeText();
}

// Parses what it discards instead of jumping ahead, because the strings, classes and objects
// inside still take indices that later references count on.
void Reader::skipBody(const Opened& opened) {
    const std::size_t length = opened.header;
    const auto skipValues = [this](std::size_t count) {
        while (count--)
            skip();
    };
    switch (opened.marker) {
    case Marker::Date:
        _input.takeDouble();
        break;
    case Marker::Array:
        skipPairs();
        skipValues(length);
        break;
    case Marker::Object: {
        const Traits& traits = takeTraits(opened.header);
        skipValues(traits.names.size());
        if (traits.dynamic)
            skipPairs();
        break;
    }
    case Marker::IntVector:
    case Marker::UintVector:
        // One byte for the fixed-length flag, then the items: three ints take 1 + 3 * 4 = 13
        // bytes.
        _input.take(1 + length * sizeof(std::uint32_t));
        break;
    case Marker::DoubleVector:
        _input.take(1 + length * sizeof(double));
        break;
    case Marker::ObjectVector:
        _input.takeByte();
        takeText();
        skipValues(length);
        break;
    case Marker::Dictionary:
        _input.takeByte();
        skipValues(2 * length);
        break;
    // Byte arrays and both kinds of XML are plain bytes. XML text does not enter the string table.
    default:
        _input.take(length);
    }
}

// An empty name ends the pairs and has no value after it.
void Reader::skipPairs() {
    while (!takeText().empty())
        skip();
}

} // namespace qel::amf
