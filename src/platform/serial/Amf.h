#pragma once

/// AMF 3, the encoding of animations, building data, the asset cache and saves.
///
/// `encode` and `decode` take a dynamic `Value`, or any of these, nested at will:
///
///     bool, int, uint32_t, double, std::string       flag, number, string
///     Bytes, SharedBytes                             byte array
///     std::vector                                    typed vector of records or strings, else array
///     std::map, std::vector of std::pair             dictionary
///     std::optional                                  its value, or null
///     a record                                       typed object
///     std::shared_ptr to a record                    the same, stored once however often it is used
///     plain pointer to a record                      likewise; may form cycles; a `Heap` owns it
///
/// A record is bound to its alias by one declaration, and is read once `registerClass` has named it:
///
///     template <>
///     struct amf::Record<Lamp> {
///         static constexpr std::string_view alias = "example.Lamp";
///         static constexpr std::array members{member<&Lamp::lit>("lit"),
///                                             property<&Lamp::power, &Lamp::setPower>("power")};
///     };
///
/// Members are matched by name: an unknown one is passed over and a missing one keeps its default.

#include "platform/core/Geometry.h"
#include "platform/serial/AmfCodec.h"

namespace qel::amf {

namespace detail {

template <class Class, class Type>
Class classOf(Type Class::*);

template <auto Field>
struct FieldAccess {
    using Class = decltype(classOf(Field));
    static void read(Reader& reader, void* record) { amf::read(reader, static_cast<Class*>(record)->*Field); }
    static void write(Writer& writer, const void* record) {
        amf::write(writer, static_cast<const Class*>(record)->*Field);
    }
};

template <auto Getter, auto Setter>
struct PropertyAccess {
    using Class = decltype(classOf(Getter));
    static void read(Reader& reader, void* record) {
        auto value = (static_cast<Class*>(record)->*Getter)();
        amf::read(reader, value);
        (static_cast<Class*>(record)->*Setter)(std::move(value));
    }
    static void write(Writer& writer, const void* record) {
        amf::write(writer, (static_cast<const Class*>(record)->*Getter)());
    }
};

} // namespace detail

/// A stored member that is a public field.
template <auto Field>
constexpr Member member(std::string_view name) {
    return {name, &detail::FieldAccess<Field>::read, &detail::FieldAccess<Field>::write};
}

/// A stored member that goes through a getter and a setter.
template <auto Getter, auto Setter>
constexpr Member property(std::string_view name) {
    using Access = detail::PropertyAccess<Getter, Setter>;
    return {name, &Access::read, &Access::write};
}

/// Lets `decode` make these records. Repeating it changes nothing.
template <IsRecord... Records>
void registerClass() {
    (registerBinding(bindingOf<Records>), ...);
}

template <class T>
Bytes encode(const T& value) {
    Writer writer;
    write(writer, value);
    return writer.finish();
}

/// Reads the value that the bytes start with, and throws an `Error` if it is malformed or not a `T`.
/// `heap` takes the records that are held by plain pointer.
template <class T = Value>
T decode(ByteView bytes, Heap* heap = nullptr) {
    Reader reader(bytes, heap);
    T value{};
    Codec<T>::read(reader, value);
    return value;
}

template <>
struct Record<Matrix> {
    static constexpr std::string_view alias = "platform.Matrix";
    static constexpr bool readUnderAnyAlias = true;
    static constexpr std::array members{member<&Matrix::a>("a"),   member<&Matrix::b>("b"),
                                        member<&Matrix::c>("c"),   member<&Matrix::d>("d"),
                                        member<&Matrix::tx>("tx"), member<&Matrix::ty>("ty")};
};

} // namespace qel::amf
