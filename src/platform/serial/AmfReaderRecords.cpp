// Reading into C++ records, lists and maps.

#include "platform/serial/AmfReader.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace qel::amf {

namespace {

const Member* findMember(const Binding& binding, std::string_view name) {
    const auto found = std::ranges::find(binding.members, name, &Member::name);
    return found != binding.members.end() ? &*found : nullptr;
}

/// An array's key as a list index, if it is one.
std::optional<std::size_t> decimalKey(std::string_view key) {
    std::uint32_t index = 0;
    // The whole key must be digits that fit 32 bits: "12" gives 12, while "12a", "-1" and
    // "4294967296" give nothing.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return index;
}

} // namespace

void Reader::readList(List& list, std::size_t itemSize) {
    const Opened opened = open("a list");
    const bool isVector = opened.marker >= Marker::IntVector && opened.marker <= Marker::ObjectVector;
    if (!isVector && opened.marker != Marker::Array)
        failExpecting("a list");
    const std::size_t count = checkedCount(opened.header, itemSize);
    list.resize(count);

    if (opened.marker == Marker::Array) {
        readArrayBody(count, list, itemSize);
    } else if (opened.marker == Marker::ObjectVector) {
        _input.takeByte();
        // The item class is not used, but its name must be taken because it may enter the string
        // table.
        takeText();
        for (std::size_t i = 0; i < count; ++i)
            list.readItem(i);
    } else {
        _input.takeByte();
        for (std::size_t i = 0; i < count; ++i)
            list.setNumber(i, _input.takeVectorItem(opened.marker));
    }
    close(opened);
}

void Reader::readArrayBody(std::size_t dense, List& list, std::size_t itemSize) {
    std::size_t size = dense;
    for (auto key = takeText(); !key.empty(); key = takeText()) {
        spend(key.size());
        const auto index = decimalKey(key);
        if (!index) {
            skip();
            continue;
        }
        // With two dense items, the key "5" pays for four more and resizes the list to 6, though
        // this entry fills only item 5.
        if (*index >= size) {
            spend((*index + 1 - size) * itemSize);
            size = *index + 1;
            list.resize(size);
        }
        list.readItem(*index);
    }
    // The dense items are stored after the keyed ones, so they are read last, even into a slot
    // that a key below `dense` has already filled.
    for (std::size_t i = 0; i < dense; ++i)
        list.readItem(i);
}

void Reader::readDictionary(const std::function<void()>& readEntry, std::size_t entrySize) {
    const Opened opened = open("a dictionary");
    if (opened.marker != Marker::Dictionary)
        failExpecting("a dictionary");
    _input.takeByte();
    for (std::size_t left = checkedCount(opened.header, entrySize); left > 0; --left)
        readEntry();
    close(opened);
}

// Fills a record held by value, reading the stored bytes again at each reference. One that
// contains itself by value goes deeper until `descend` refuses it.
void Reader::readRecord(const Binding& binding, void* record) {
    const Opened opened = open(binding.alias);
    readRecordBody(opened, binding, record);
    close(opened);
}

std::shared_ptr<void> Reader::readSharedRecord(const Binding& binding) {
    const Instance& instance = readInstance(binding);
    // Still incomplete means that this reference was met while the body of the same record was
    // being read.
    if (!instance.complete)
        failAtClass(binding.alias, "cannot contain itself");
    return instance.object;
}

void* Reader::readHeapRecord(const Binding& binding) {
    if (!_heap)
        failAtClass(binding.alias, "is held by pointer, so it needs a heap");
    // The record may still be in the middle of being filled, which is how a cycle closes.
    const Instance& instance = readInstance(binding);
    _heap->adopt(instance.object);
    return instance.object.get();
}

Reader::Instance& Reader::readInstance(const Binding& binding) {
    const Opened opened = open(binding.alias);
    // References to `unordered_map` elements survive insertions, so `instance` stays valid while
    // nested records add theirs.
    Instance& instance = _instances[opened.start];
    if (instance.object) {
        // A dynamic value has a null binding, so it is refused here as well.
        if (instance.binding != &binding)
            failExpecting(binding.alias);
        // The composite can also be stored right here, when a container held by value is read a
        // second time. Its body must then be skipped.
        closeUnread(opened);
        return instance;
    }
    spend(binding.size);
    // Stored before the body is read, so that a reference from inside finds this record instead of
    // making another.
    instance = {binding.make(), &binding};
    readRecordBody(opened, binding, instance.object.get());
    instance.complete = true;
    close(opened);
    return instance;
}

void Reader::readRecordBody(const Opened& opened, const Binding& binding, void* record) {
    if (opened.marker != Marker::Object)
        failExpecting(binding.alias);
    Traits& traits = takeTraits(opened.header);
    for (const Member* member : plan(traits, binding))
        readMember(member, record);
    if (traits.dynamic)
        for (auto name = takeText(); !name.empty(); name = takeText())
            readMember(findMember(binding, name), record);
}

/// Names are matched once for each class, not once for each object.
const std::vector<const Member*>& Reader::plan(Traits& traits, const Binding& binding) {
    for (const auto& [type, members] : traits.plans)
        if (type == &binding)
            return members;

    if (!binding.readUnderAnyAlias) {
        if (traits.alias != binding.alias)
            failAtClass(traits.alias, concat("stands where ", binding.alias, " was expected"));
        if (!isRegistered(binding))
            failAtClass(traits.alias, "has not been registered");
    }
    std::vector<const Member*> members;
    // Unknown names stay in the plan as null, which keeps one entry for each stored value and
    // makes `readMember` skip it.
    for (const std::string_view name : traits.names)
        members.push_back(findMember(binding, name));
    // A list node does not move when nested reading adds a plan for another type, so the caller
    // can go on looping over this one.
    return traits.plans.emplace_front(&binding, std::move(members)).second;
}

void Reader::readMember(const Member* member, void* record) {
    if (!member)
        return skip();
    _input.setContext(member->name);
    member->read(*this, record);
}

} // namespace qel::amf
