#pragma once

#include "platform/serial/AmfBinding.h"
#include "platform/serial/AmfFormat.h"
#include "platform/serial/AmfValue.h"

#include <map>
#include <unordered_map>

namespace qel::amf {

/// Writes one AMF 3 value. The output depends on the data and its order alone, never on addresses.
/// What the format or our reader cannot hold is an `Error`.
class Writer {
public:
    void writeNull();
    void writeFlag(bool flag);

    /// As an integer where that loses nothing, else as a double.
    void writeNumber(double number);

    void writeString(std::string_view text);
    void writeBytes(ByteView bytes);
    void writeValue(const Value& value);
    void writeRecord(const Binding& binding, const void* record);

    /// Writes the record the first time, and a reference to it after that.
    void writeSharedRecord(const Binding& binding, const void* record);

    /// Each of these is followed by its items (a dictionary's keys and values in turn), then by `end`.
    void beginArray(std::size_t count);
    void beginVector(std::size_t count, std::string_view itemAlias, bool fixed = false);
    void beginDictionary(std::size_t count, bool weakKeys = false);
    void end() { --_depth; }

    Bytes finish() { return std::move(_bytes); }

private:
    void put(Marker marker) { _bytes.push_back(static_cast<std::uint8_t>(marker)); }
    void putU29(std::size_t value);
    void putU32(std::uint32_t value);
    void putDouble(double value);
    void putText(std::string_view text);
    void putPairs(const Members& members);

    void begin(Marker marker, std::size_t header);
    bool writeReference(const void* identity);
    std::size_t traitsCount() const { return _recordTraits.size() + _valueTraits.size(); }
    void writeBlock(Marker marker, ByteView bytes);

    void writeContent(const Bytes& bytes);
    void writeContent(const Date& date);
    void writeContent(const Xml& xml);
    void writeContent(const Array& array);
    void writeContent(const Object& object);
    void writeContent(const ObjectVector& vector);
    void writeContent(const Dictionary& dictionary);
    template <class Number>
    void writeContent(const NumberVector<Number>& vector);

    /// A dynamic value's class: whether it is dynamic, then its alias and the names of its sealed members.
    using TraitsKey = std::pair<bool, std::vector<std::string>>;

    struct Written {
        std::size_t position;
        std::size_t index;
    };

    Bytes _bytes;
    int _depth = 0;
    std::size_t _objectCount = 0;
    std::map<std::string, std::size_t, std::less<>> _strings;
    std::map<const Binding*, std::size_t> _recordTraits;
    std::map<TraitsKey, std::size_t> _valueTraits;
    std::unordered_map<const void*, Written> _identities;
};

} // namespace qel::amf
