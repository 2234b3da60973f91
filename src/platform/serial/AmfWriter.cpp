/*
 * Encodes values and records as AMF 3 bytes appended to one buffer. Nested data is walked
 * recursively; a composite opens with `begin`, which counts the depth and gives it a number, and
 * closes with `end`. Strings, class traits and composites are numbered separately in order of
 * first appearance, and a repeated one is written as its number. A reader rebuilds the same tables
 * as it goes, so the counters must advance exactly as the bytes do.
 */
#include "platform/serial/AmfWriter.h"

#include "platform/core/Error.h"

#include <bit>
#include <cmath>

namespace qel::amf {

namespace {

constexpr std::size_t largestU29 = (1 << 29) - 1;

// `begin` shifts the result up one more bit to make room for its own inline bit.
std::size_t newTraitsHeader(std::size_t members, bool dynamic) {
    return members << memberCountShift | (dynamic ? dynamicFlag : 0) | inlineTraitsFlag;
}

} // namespace

void Writer::writeNull() {
    put(Marker::Null);
}

void Writer::writeFlag(bool flag) {
    put(flag ? Marker::True : Marker::False);
}

void Writer::writeNumber(double number) {
    // The range is tested before the cast, which is undefined for a number that `int` cannot hold;
    // NaN fails the test too. Negative zero goes out as a double, since an integer would lose its
    // sign.
    const bool isInteger = number >= smallestInteger && number <= largestInteger &&
                           number == static_cast<int>(number) && !(number == 0 && std::signbit(number));
    if (isInteger) {
        put(Marker::Integer);
        // Negative numbers go out as 29-bit two's complement: -1 becomes 0x1FFFFFFF, written as FF
        // FF FF FF.
        putU29(static_cast<std::uint32_t>(static_cast<int>(number)) & largestU29);
    } else {
        put(Marker::Double);
        putDouble(number);
    }
}

void Writer::writeString(std::string_view text) {
    put(Marker::String);
    putText(text);
}

// Called directly, this notes no identity, so the same bytes given twice are written twice. Each
// block still takes an object number.
void Writer::writeBytes(ByteView bytes) {
    writeBlock(Marker::ByteArray, bytes);
}

void Writer::writeValue(const Value& value) {
    if (const auto composite = value.composite()) {
        if (!writeReference(composite.get()))
            std::visit([this](const auto& content) { this->writeContent(content); }, composite->content);
    } else if (const bool* flag = value.get<bool>()) {
        writeFlag(*flag);
    } else if (const int* whole = value.get<int>()) {
        writeNumber(*whole);
    } else if (const double* real = value.get<double>()) {
        // A double stays one even when it is whole; `writeNumber` would turn 5.0 into an integer.
        put(Marker::Double);
        putDouble(*real);
    } else if (const std::string* text = value.get<std::string>()) {
        writeString(*text);
    } else {
        put(value.get<Undefined>() ? Marker::Undefined : Marker::Null);
    }
}

void Writer::writeRecord(const Binding& binding, const void* record) {
    // The count is taken before the insertion, so the first class gets 0. Both traits maps share
    // this one sequence.
    const auto [traits, isNew] = _recordTraits.try_emplace(&binding, traitsCount());
    begin(Marker::Object, isNew ? newTraitsHeader(binding.members.size(), false) : traits->second << 1);
    if (isNew) {
        putText(binding.alias);
        for (const Member& member : binding.members)
            putText(member.name);
    }
    for (const Member& member : binding.members)
        member.write(*this, record);
    end();
}

void Writer::writeSharedRecord(const Binding& binding, const void* record) {
    if (!writeReference(record))
        writeRecord(binding, record);
}

void Writer::beginArray(std::size_t count) {
    begin(Marker::Array, count);
    // The named part comes before the items; with no members it is just the empty name that ends
    // it.
    putPairs({});
}

void Writer::beginVector(std::size_t count, std::string_view itemAlias, bool fixed) {
    begin(Marker::ObjectVector, count);
    _bytes.push_back(fixed);
    putText(itemAlias);
}

void Writer::beginDictionary(std::size_t count, bool weakKeys) {
    begin(Marker::Dictionary, count);
    _bytes.push_back(weakKeys);
}

void Writer::putU29(std::size_t value) {
    if (value > largestU29)
        throw Error("a value is too large for AMF");
    // High bits go first, seven to a byte, with 0x80 set while more follow. From 2^21 up there are
    // four bytes and the last holds eight bits. So 300 gives 82 2C, and 2^21 gives 80 C0 80 00.
    const int lastBits = value >> 21 ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
        if (value >> shift || lastBits == 8)
            _bytes.push_back(static_cast<std::uint8_t>(value >> shift | 0x80));
    _bytes.push_back(static_cast<std::uint8_t>(value & ((1u << lastBits) - 1)));
}

void Writer::putU32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Writer::putDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    putU32(static_cast<std::uint32_t>(bits >> 32));
    putU32(static_cast<std::uint32_t>(bits));
}

void Writer::putText(std::string_view text) {
    if (const auto known = _strings.find(text); known != _strings.end())
        return putU29(known->second << 1);
    // The empty string takes no number in the format, so it is written as the single byte 1 each
    // time.
    if (!text.empty())
        _strings.emplace(text, _strings.size());
    putU29(text.size() << 1 | 1);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void Writer::putPairs(const Members& members) {
    for (const auto& [name, value] : members) {
        // An empty name would be read as the end of the list.
        if (name.empty())
            throw Error("AMF cannot store a member without a name");
        putText(name);
        writeValue(value);
    }
    putText("");
}

void Writer::begin(Marker marker, std::size_t header) {
    if (++_depth > maxDepth)
        throw Error("a value is nested too deeply for AMF");
    ++_objectCount;
    put(marker);
    putU29(header << 1 | 1);
}

/// Refers to a composite written before; otherwise notes it as the next one and answers false.
bool Writer::writeReference(const void* identity) {
    // Noted before the content is written, so that a cycle inside finds this entry. Position and
    // number are those the next `begin` will use, so the caller must write the composite straight
    // away. Identities are addresses: an object freed during the writing could have its address
    // reused and be mistaken for the new one.
    const auto [entry, isNew] = _identities.try_emplace(identity, Written{_bytes.size(), _objectCount});
    if (isNew)
        return false;
    put(Marker{_bytes[entry->second.position]});
    putU29(entry->second.index << 1);
    return true;
}

void Writer::writeBlock(Marker marker, ByteView bytes) {
    begin(marker, bytes.size());
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    end();
}

void Writer::writeContent(const Bytes& bytes) {
    writeBytes(bytes);
}

void Writer::writeContent(const Date& date) {
    // A date has no length, so its header is the inline bit alone.
    begin(Marker::Date, 0);
    putDouble(date.milliseconds);
    end();
}

void Writer::writeContent(const Xml& xml) {
    writeBlock(xml.isDocument ? Marker::XmlDocument : Marker::Xml, asBytes(xml.text));
}

void Writer::writeContent(const Array& array) {
    begin(Marker::Array, array.dense.size());
    putPairs(array.named);
    for (const Value& item : array.dense)
        writeValue(item);
    end();
}

void Writer::writeContent(const Object& object) {
    const bool dynamic = object.alias.empty() || !object.dynamic.empty();
    std::vector<std::string> texts{object.alias};
    for (const auto& member : object.sealed)
        texts.push_back(member.first);

    // Sealed values follow without their names, in the order of the traits, so objects share
    // traits only if alias, names and dynamic flag all match.
    const auto [traits, isNew] = _valueTraits.try_emplace({dynamic, texts}, traitsCount());
    begin(Marker::Object, isNew ? newTraitsHeader(object.sealed.size(), dynamic) : traits->second << 1);
    if (isNew)
        for (const std::string& text : texts)
            putText(text);
    for (const auto& member : object.sealed)
        writeValue(member.second);
    if (dynamic)
        putPairs(object.dynamic);
    end();
}

void Writer::writeContent(const ObjectVector& vector) {
    beginVector(vector.items.size(), vector.itemAlias, vector.fixed);
    for (const Value& item : vector.items)
        writeValue(item);
    end();
}

void Writer::writeContent(const Dictionary& dictionary) {
    beginDictionary(dictionary.entries.size(), dictionary.weakKeys);
    for (const auto& [key, value] : dictionary.entries) {
        writeValue(key);
        writeValue(value);
    }
    end();
}

template <class Number>
void Writer::writeContent(const NumberVector<Number>& vector) {
    constexpr bool isReal = std::is_floating_point_v<Number>;
    constexpr Marker wholeMarker = std::is_signed_v<Number> ? Marker::IntVector : Marker::UintVector;
    begin(isReal ? Marker::DoubleVector : wholeMarker, vector.items.size());
    _bytes.push_back(vector.fixed);
    // Items have a fixed width and no markers of their own.
    for (const Number item : vector.items) {
        if constexpr (isReal)
            putDouble(item);
        else
            putU32(static_cast<std::uint32_t>(item));
    }
    end();
}

} // namespace qel::amf
