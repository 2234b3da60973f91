/*
 * Chooses at compile time how each C++ type is stored. `read` and `write` are the way in: `read`
 * deals with null and leaves the rest to the type's `Codec`, and the codecs of containers call
 * back into both for their items, which is how nesting works. Records go through `bindingOf`, a
 * table that lets the reader and the writer handle them by `void` pointer. A type without a
 * `Codec` does not compile.
 */
#pragma once

#include "platform/serial/AmfReader.h"
#include "platform/serial/AmfWriter.h"

#include <array>
#include <limits>

namespace qel::amf {

/// Specialised once for each stored record; Amf.h shows how.
template <class T>
struct Record;

template <class T>
concept IsRecord = requires {
    Record<T>::alias;
};

// The pointer remembers how to destroy a `T` although its type says `void`.
template <class T>
std::shared_ptr<void> makeRecord() {
    return std::make_shared<T>();
}

// A `Record` that does not declare `readUnderAnyAlias` makes this false instead of failing to
// compile.
template <class T>
concept TakesAnyAlias = Record<T>::readUnderAnyAlias;

// Being inline, it has one address across all source files, and the registry compares those
// addresses.
template <IsRecord T>
inline constexpr Binding bindingOf{Record<T>::alias, TakesAnyAlias<T>, Record<T>::members, sizeof(T),
                                   &makeRecord<T>};

/// How a C++ type is stored: `read` is given a value that is not null, and `write` writes one value.
/// A type with an `itemAlias` makes its lists typed vectors; other lists are arrays.
template <class T>
struct Codec;

/// Null leaves a number, flag or record at its default, and empties everything else.
template <class T>
void read(Reader& reader, T& target) {
    // On null a number, flag or record is not touched, so its default is whatever `target` held
    // before. Callers that reuse a variable get the old value back.
    if (!reader.takeNull())
        Codec<T>::read(reader, target);
    else if constexpr (!std::is_arithmetic_v<T> && !IsRecord<T>)
        target = T{};
}

template <class T>
void write(Writer& writer, const T& source) {
    Codec<T>::write(writer, source);
}

template <>
struct Codec<bool> {
    static void read(Reader& reader, bool& flag) { flag = reader.readFlag(); }
    static void write(Writer& writer, bool flag) { writer.writeFlag(flag); }
};

// The types must match exactly: a `float` or a 64-bit integer does not qualify.
template <class T>
concept IsNumber = std::same_as<T, double> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>;

template <IsNumber T>
struct Codec<T> {
    static T convert(const Reader& reader, double number) {
        if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            // The range is tested before the cast, because casting a double that does not fit is
            // undefined. NaN fails every comparison, so the negation catches it too, and 3.5 is
            // refused because it casts to 3.
            if (!(number >= Limits::min() && number <= Limits::max() && static_cast<T>(number) == number))
                reader.fail("expected a whole number within range");
        }
        return static_cast<T>(number);
    }
    static void read(Reader& reader, T& number) { number = convert(reader, reader.readNumber()); }
    static void write(Writer& writer, T number) { writer.writeNumber(number); }
};

template <>
struct Codec<std::string> {
    static constexpr std::string_view itemAlias = "String";
    static void read(Reader& reader, std::string& text) { text = reader.readString(); }
    static void write(Writer& writer, const std::string& text) { writer.writeString(text); }
};

template <>
struct Codec<Bytes> {
    static void read(Reader& reader, Bytes& bytes) { bytes = reader.readBytes(); }
    static void write(Writer& writer, const Bytes& bytes) { writer.writeBytes(bytes); }
};

template <>
struct Codec<SharedBytes> {
    static void read(Reader& reader, SharedBytes& bytes) {
        bytes = std::make_shared<Bytes>(reader.readBytes());
    }
    static void write(Writer& writer, const SharedBytes& bytes) {
        // An empty pointer is stored as null, which `amf::read` turns back into an empty pointer;
        // an empty array stays an array.
        bytes ? writer.writeBytes(*bytes) : writer.writeNull();
    }
};

template <>
struct Codec<Value> {
    static void read(Reader& reader, Value& value) { value = reader.readValue(); }
    static void write(Writer& writer, const Value& value) { writer.writeValue(value); }
};

template <IsRecord T>
struct Codec<T> {
    static constexpr std::string_view itemAlias = Record<T>::alias;
    // The reader sees only a `void` pointer, so the binding and the record must be of the same
    // type.
    static void read(Reader& reader, T& record) { reader.readRecord(bindingOf<T>, &record); }
    static void write(Writer& writer, const T& record) { writer.writeRecord(bindingOf<T>, &record); }
};

template <class T>
struct Codec<T*> {
    static constexpr std::string_view itemAlias = Record<T>::alias;
    static void read(Reader& reader, T*& record) {
        record = static_cast<T*>(reader.readHeapRecord(bindingOf<T>));
    }
    static void write(Writer& writer, const T* record) {
        record ? writer.writeSharedRecord(bindingOf<T>, record) : writer.writeNull();
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    // A pointer to const uses the binding of the plain type; the cast in `read` puts the const
    // back.
    static constexpr std::string_view itemAlias = Record<Plain>::alias;
    static void read(Reader& reader, std::shared_ptr<T>& record) {
        record = std::static_pointer_cast<T>(reader.readSharedRecord(bindingOf<Plain>));
    }
    static void write(Writer& writer, const std::shared_ptr<T>& record) {
        // Shares the plain pointer's codec, so null and repeated records are written the same way
        // for both.
        Codec<Plain*>::write(writer, record.get());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    // `amf::read` has already emptied the optional if null was stored, so here there is a value to
    // make and fill.
    static void read(Reader& reader, std::optional<T>& value) { Codec<T>::read(reader, value.emplace()); }
    static void write(Writer& writer, const std::optional<T>& value) {
        value ? amf::write(writer, *value) : writer.writeNull();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    // Lets the reader fill a vector without knowing its item type. An item is either read in place
    // by `readItem` or handed to `setNumber` as a number that has already been read.
    struct Items final : Reader::List {
        Items(Reader& from, std::vector<T>& into) : reader(from), items(into) {}

        void resize(std::size_t count) override { items.resize(count); }
        void readItem(std::size_t index) override {
            // `std::vector<bool>` has no `bool&` to pass to `amf::read`, so null is turned into
            // false here.
            if constexpr (std::same_as<T, bool>)
                items[index] = !reader.takeNull() && reader.readFlag();
            else
                amf::read(reader, items[index]);
        }
        void setNumber([[maybe_unused]] std::size_t index, [[maybe_unused]] double number) override {
            // Goes through the same check as a lone number, so 3.5 does not get into a list of
            // integers.
            if constexpr (IsNumber<T>)
                items[index] = Codec<T>::convert(reader, number);
            else
                reader.fail("a list of numbers does not belong here");
        }

        Reader& reader;
        std::vector<T>& items;
    };

    static void read(Reader& reader, std::vector<T>& list) {
        // With the old items gone, `resize` makes every item afresh; otherwise an old number would
        // show through where null is stored.
        list.clear();
        Items items(reader, list);
        reader.readList(items, sizeof(T));
    }

    static void write(Writer& writer, const std::vector<T>& list) {
        // Strings, records and pointers to records have an `itemAlias`; numbers, flags and nested
        // lists do not.
        if constexpr (requires { Codec<T>::itemAlias; })
            writer.beginVector(list.size(), Codec<T>::itemAlias);
        else
            writer.beginArray(list.size());
        for (const auto& item : list)
            amf::write<T>(writer, item);
        writer.end();
    }
};

template <class Map, class Key, class Mapped>
struct DictionaryCodec {
    static void read(Reader& reader, Map& map) {
        map.clear();
        const auto readEntry = [&] {
            // Made anew for each entry, so a null number does not inherit the one before.
            std::pair<Key, Mapped> entry{};
            amf::read(reader, entry.first);
            amf::read(reader, entry.second);
            // Serves both containers: a map takes the position as a hint and keeps the first of
            // two equal keys, while a vector appends and keeps both.
            map.insert(map.end(), std::move(entry));
        };
        reader.readDictionary(readEntry, sizeof(typename Map::value_type));
    }

    static void write(Writer& writer, const Map& map) {
        writer.beginDictionary(map.size());
        for (const auto& [key, mapped] : map) {
            amf::write(writer, key);
            amf::write(writer, mapped);
        }
        writer.end();
    }
};

template <class Key, class Mapped, class Less>
struct Codec<std::map<Key, Mapped, Less>> : DictionaryCodec<std::map<Key, Mapped, Less>, Key, Mapped> {
    static_assert(!std::is_pointer_v<Key>, "the order would differ from run to run: use a list of pairs");
};

// More specialised than the codec for vectors, so a list of pairs comes here. It keeps its own
// order, where a map is written in key order.
template <class Key, class Mapped>
struct Codec<std::vector<std::pair<Key, Mapped>>>
    : DictionaryCodec<std::vector<std::pair<Key, Mapped>>, Key, Mapped> {};

} // namespace qel::amf
