// Reading into dynamic values.

#include "platform/serial/AmfReader.h"

#include <algorithm>

namespace qel::amf {

Value Reader::readValue() {
    if (_input.peekMarker() > Marker::String)
        return readComposite();
    switch (_input.takeMarker()) {
    case Marker::Undefined:
        return Undefined{};
    case Marker::False:
        return false;
    case Marker::True:
        return true;
    case Marker::Integer:
        return _input.takeInteger();
    case Marker::Double:
        return _input.takeDouble();
    case Marker::String:
        return copy(takeText());
    // Only `Null` is left here, since markers above `String` went to `readComposite`.
    default:
        return nullptr;
    }
}

Value Reader::readComposite() {
    const Opened opened = open("a value");
    Instance& instance = _instances[opened.start];
    if (instance.binding)
        fail("one object is used both as a record and as a dynamic value");

    if (instance.object) {
        closeUnread(opened);
    } else {
        // A reference can lead here too, if the object was passed over by `skip` when it was first
        // met.
        spend(sizeof(Composite));
        const auto composite = std::make_shared<Composite>();
        // Stored before the body is read, so that a reference from inside finds the unfinished
        // composite.
        instance.object = composite;
        // Starts a fresh measure for the contents of this value. The height gathered from its
        // earlier siblings is put back below.
        const int heightOutside = std::exchange(_height, 0);
        readCompositeBody(opened, *composite);
        // A date has height 1 and an array holding it has 2. If each array in a list refers to the
        // one before it, the nesting stays shallow while the height grows by one per array.
        instance.height = std::exchange(_height, heightOutside) + 1;
        instance.complete = true;
        // References can chain values that are stored side by side, and freeing a chain is recursive.
        if (instance.height > maxDepth)
            fail("it is nested too deeply");
        close(opened);
    }

    const Value value(std::static_pointer_cast<Composite>(instance.object));
    // A value shared by reference counts in full toward the height of its new owner. One still
    // being read has height 0 and adds nothing.
    _height = std::max(_height, instance.height);
    // An owning pointer to an unfinished composite would close a cycle that is never freed, so the
    // weak form is returned.
    return instance.complete ? value : value.backReference();
}

template <class Number>
void Reader::readNumbers(const Opened& opened, NumberVector<Number>& vector) {
    vector.fixed = _input.takeByte() != 0;
    vector.items.resize(checkedCount(opened.header, sizeof(Number)));
    // Items pass through a double, which holds every 32-bit integer exactly.
    for (Number& item : vector.items)
        item = static_cast<Number>(_input.takeVectorItem(opened.marker));
}

void Reader::readCompositeBody(const Opened& opened, Composite& composite) {
    auto& content = composite.content;
    switch (opened.marker) {
    case Marker::XmlDocument:
    case Marker::Xml: {
        Xml& xml = content.emplace<Xml>();
        xml.text = copy(asText(_input.take(opened.header)));
        xml.isDocument = opened.marker == Marker::XmlDocument;
        break;
    }
    case Marker::Date:
        content.emplace<Date>().milliseconds = _input.takeDouble();
        break;
    case Marker::Array: {
        Array& array = content.emplace<Array>();
        // The named pairs are stored before the dense values.
        readPairs(array.named);
        readValues(opened.header, array.dense);
        break;
    }
    case Marker::Object:
        readObject(opened.header, content.emplace<Object>());
        break;
    case Marker::IntVector:
        readNumbers(opened, content.emplace<NumberVector<std::int32_t>>());
        break;
    case Marker::UintVector:
        readNumbers(opened, content.emplace<NumberVector<std::uint32_t>>());
        break;
    case Marker::DoubleVector:
        readNumbers(opened, content.emplace<NumberVector<double>>());
        break;
    case Marker::ObjectVector: {
        ObjectVector& vector = content.emplace<ObjectVector>();
        vector.fixed = _input.takeByte() != 0;
        vector.itemAlias = copy(takeText());
        readValues(opened.header, vector.items);
        break;
    }
    case Marker::Dictionary: {
        Dictionary& dictionary = content.emplace<Dictionary>();
        dictionary.weakKeys = _input.takeByte() != 0;
        dictionary.entries.resize(checkedCount(opened.header, 2 * sizeof(Value)));
        for (auto& [key, value] : dictionary.entries) {
            key = readValue();
            value = readValue();
        }
        break;
    }
    // `open` lets only composites through, so what remains is a byte array.
    default: {
        const ByteView bytes = _input.take(checkedCount(opened.header, 1));
        content.emplace<Bytes>(bytes.begin(), bytes.end());
    }
    }
}

void Reader::readValues(std::size_t count, std::vector<Value>& values) {
    values.resize(checkedCount(count, sizeof(Value)));
    for (Value& value : values)
        value = readValue();
}

void Reader::readPairs(Members& members) {
    for (auto name = takeText(); !name.empty(); name = takeText()) {
        // `name` looks into the input and `copy` does not move the cursor, so it does not matter
        // which argument below is evaluated first.
        spend(sizeof(Members::value_type));
        members.emplace_back(copy(name), readValue());
    }
}

void Reader::readObject(std::uint32_t header, Object& object) {
    const Traits& traits = takeTraits(header);
    object.alias = copy(traits.alias);
    // A short class reference can stand for many names, so each object pays for its members before
    // they are made.
    object.sealed.reserve(checkedCount(traits.names.size(), sizeof(Members::value_type)));
    for (const std::string_view name : traits.names)
        object.sealed.emplace_back(copy(name), readValue());
    if (traits.dynamic)
        readPairs(object.dynamic);
}

} // namespace qel::amf
