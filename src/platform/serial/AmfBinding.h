#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace qel::amf {

class Reader;
class Writer;

/// One stored member of a record: its name and how to reach it. Made by `member` and `property`.
struct Member {
    std::string_view name;
    void (*read)(Reader& reader, void* record);
    void (*write)(Writer& writer, const void* record);
};

/// All that the reader and the writer know of a record type. There is one for each `Record`
/// declaration, so its address stands for the type.
struct Binding {
    std::string_view alias;
    bool readUnderAnyAlias;
    std::span<const Member> members;
    std::size_t size;
    std::shared_ptr<void> (*make)();
};

/// Lets the reader make records of this type. Safe on any thread; repeating it changes nothing.
void registerBinding(const Binding& binding);
bool isRegistered(const Binding& binding);

} // namespace qel::amf
