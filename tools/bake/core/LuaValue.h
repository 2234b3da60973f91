#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct lua_State;

namespace qel::bake {

/// A value of a script, held from C++. Reading it as the wrong type throws `Error`, naming the field and
/// the `where` ("file:line") of the nearest table around it that has one. It must not outlive its script.
class LuaValue {
public:
    /// Takes the value on top of the stack.
    static LuaValue pop(lua_State* lua, std::string where = {});
    void push() const;

    bool isNil() const { return !_ref; }
    explicit operator bool() const;

    /// A field or list item; nil when there is none, and of nil itself.
    LuaValue operator[](const char* field) const;
    LuaValue operator[](int index) const;

    std::vector<LuaValue> items() const;
    /// The fields with text keys, sorted by key.
    std::vector<std::pair<std::string, LuaValue>> fields() const;

    double number() const;
    int integer() const;
    std::string text() const;
    double numberOr(double fallback) const { return isNil() ? fallback : number(); }
    int integerOr(int fallback) const { return isNil() ? fallback : integer(); }
    std::string textOr(std::string fallback) const { return isNil() ? std::move(fallback) : text(); }

    /// The same for two values that are one table.
    const void* identity() const;

    /// Throws `Error` with the place this value came from.
    [[noreturn]] void fail(const std::string& message) const;

private:
    struct Ref;
    LuaValue child(std::string name) const;
    bool pushTable() const;

    lua_State* _lua = nullptr;
    std::shared_ptr<Ref> _ref;
    std::shared_ptr<const std::string> _where;
    std::string _name;
};

} // namespace qel::bake
