/*
 * Builds dynamic values and looks inside them. Simple values sit directly in a `Value`, while
 * larger content is moved into a `Composite` held by a shared pointer, or by a weak one for a back
 * reference. `composite` turns both forms into a shared pointer, and `bytes` and `backReference`
 * build on it. An object keeps its members in two lists, which `find` searches and `set` updates.
 */
#include "platform/serial/AmfValue.h"

namespace qel::amf {

namespace {

template <class Content>
std::shared_ptr<Composite> share(Content& content) {
    auto composite = std::make_shared<Composite>();
    composite->content.emplace<Content>(std::move(content));
    return composite;
}

} // namespace

Value::Value(Bytes value) : _content(share(value)) {}
Value::Value(Date value) : _content(share(value)) {}
Value::Value(Xml value) : _content(share(value)) {}
Value::Value(Array value) : _content(share(value)) {}
Value::Value(Object value) : _content(share(value)) {}
Value::Value(ObjectVector value) : _content(share(value)) {}
Value::Value(Dictionary value) : _content(share(value)) {}
Value::Value(NumberVector<std::int32_t> value) : _content(share(value)) {}
Value::Value(NumberVector<std::uint32_t> value) : _content(share(value)) {}
Value::Value(NumberVector<double> value) : _content(share(value)) {}

bool Value::isNull() const {
    // A back reference owns nothing, so it becomes null once its composite has been freed.
    if (const auto* back = std::get_if<std::weak_ptr<Composite>>(&_content))
        return back->expired();
    return std::holds_alternative<std::nullptr_t>(_content) || std::holds_alternative<Undefined>(_content);
}

std::optional<double> Value::number() const {
    if (const int* whole = get<int>())
        return *whole;
    if (const double* real = get<double>())
        return *real;
    return std::nullopt;
}

SharedBytes Value::bytes() const {
    const Bytes* content = get<Bytes>();
    // The result shares ownership of the whole composite, so the bytes can outlive this value.
    return content ? SharedBytes(composite(), content) : nullptr;
}

std::shared_ptr<Composite> Value::composite() const {
    if (const auto* owned = std::get_if<std::shared_ptr<Composite>>(&_content))
        return *owned;
    if (const auto* back = std::get_if<std::weak_ptr<Composite>>(&_content))
        return back->lock();
    return nullptr;
}

Value Value::backReference() const {
    Value result;
    // For a value without a composite this is an empty weak pointer, which `isNull` reports as
    // null.
    result._content = std::weak_ptr(composite());
    return result;
}

const Value* Object::find(std::string_view name) const {
    // Sealed members are searched first, so they win over a dynamic one of the same name.
    for (const Members* members : {&sealed, &dynamic})
        for (const auto& [key, value] : *members)
            if (key == name)
                return &value;
    return nullptr;
}

void Object::set(std::string_view name, Value value) {
    // The object is not const here, so the const that `find` adds may be cast away. A new name
    // joins the dynamic list, which may move its entries, so pointers from an earlier `find` must
    // not be kept.
    if (const Value* existing = find(name))
        *const_cast<Value*>(existing) = std::move(value);
    else
        dynamic.emplace_back(name, std::move(value));
}

} // namespace qel::amf
