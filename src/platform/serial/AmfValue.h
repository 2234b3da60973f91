#pragma once

#include "platform/core/Bytes.h"

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace qel::amf {

struct Undefined {};
struct Date;
struct Xml;
struct Array;
struct Object;
struct ObjectVector;
struct Dictionary;
template <class Number>
struct NumberVector;
struct Composite;

/// Any AMF 3 value, for data whose shape is not a record of ours. Flags, numbers and strings are copied
/// with the value; everything else is shared between its copies, as it is in the encoding.
///
/// A value that is inside itself must be held there by `backReference`, which owns nothing. The reader
/// does that for the cycles it meets, so whatever it returns is freed with its root.
class Value {
public:
    /// Null.
    Value() = default;
    Value(std::nullptr_t) {}
    Value(Undefined value) : _content(value) {}
    Value(std::same_as<bool> auto value) : _content(value) {}
    Value(int value) : _content(value) {}
    Value(double value) : _content(value) {}
    Value(std::string value) : _content(std::move(value)) {}
    Value(const char* value) : _content(std::string(value)) {}
    Value(Bytes value);
    Value(Date value);
    Value(Xml value);
    Value(Array value);
    Value(Object value);
    Value(ObjectVector value);
    Value(Dictionary value);
    Value(NumberVector<std::int32_t> value);
    Value(NumberVector<std::uint32_t> value);
    Value(NumberVector<double> value);
    explicit Value(std::shared_ptr<Composite> composite) : _content(std::move(composite)) {}

    /// True for null, for undefined and for a back reference whose target has gone.
    bool isNull() const;

    /// The content if it is of that type, else null: `get<bool>()`, `get<std::string>()`, `get<Array>()`.
    template <class T>
    const T* get() const;
    template <class T>
    T* get() {
        return const_cast<T*>(std::as_const(*this).get<T>());
    }

    /// The value of an integer or a double.
    std::optional<double> number() const;

    /// A byte array, without a copy; null for anything else.
    SharedBytes bytes() const;

    /// The shared part, whose address is the value's identity; null for a plain value.
    std::shared_ptr<Composite> composite() const;

    /// The same composite, without keeping it alive.
    Value backReference() const;

private:
    std::variant<std::nullptr_t, Undefined, bool, int, double, std::string, std::shared_ptr<Composite>,
                 std::weak_ptr<Composite>>
        _content;
};

/// Named values, in stored order.
using Members = std::vector<std::pair<std::string, Value>>;

struct Date {
    /// Since the start of 1970.
    double milliseconds = 0;
};

struct Xml {
    std::string text;
    /// Stored under the marker of the older XML document type.
    bool isDocument = false;
};

struct Array {
    std::vector<Value> dense;
    Members named;
};

struct Object {
    /// Empty for an anonymous object.
    std::string alias;
    Members sealed;
    Members dynamic;

    /// The member of that name, or null.
    const Value* find(std::string_view name) const;

    /// Replaces the member of that name, or adds a dynamic one.
    void set(std::string_view name, Value value);
};

template <class Number>
struct NumberVector {
    std::vector<Number> items;
    bool fixed = false;
};

struct ObjectVector {
    std::string itemAlias = "*";
    std::vector<Value> items;
    bool fixed = false;
};

struct Dictionary {
    std::vector<std::pair<Value, Value>> entries;
    bool weakKeys = false;
};

struct Composite {
    std::variant<Bytes, Date, Xml, Array, Object, NumberVector<std::int32_t>, NumberVector<std::uint32_t>,
                 NumberVector<double>, ObjectVector, Dictionary>
        content;
};

template <class T>
const T* Value::get() const {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Undefined>) {
        return std::get_if<T>(&_content);
    } else {
        const auto shared = composite();
        return shared ? std::get_if<T>(&shared->content) : nullptr;
    }
}

} // namespace qel::amf
