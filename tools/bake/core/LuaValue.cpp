/*
 * Reads the values of a Lua script through its stack and keeps those that are not nil alive by a
 * reference in Lua's registry. `pop` and the lookups hand a value to `child`, which takes it off
 * the stack and gives it the name and place that error messages use. The readers push the value
 * again, copy what they need and pop it, so that the stack is as high after a call as before.
 */
#include "bake/core/LuaValue.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <lua.h>

#include <algorithm>
#include <cmath>
#include <lauxlib.h>

namespace qel::bake {

// Owns one registry slot, which copies of a LuaValue share. The last copy frees it, and
// `luaL_unref` needs the state to be open still.
struct LuaValue::Ref {
    lua_State* lua;
    int type;
    int index;

    // `luaL_ref` pops the value, so the type must be read first. The order in which the fields are
    // declared ensures that.
    explicit Ref(lua_State* state)
        : lua(state), type(lua_type(state, -1)), index(luaL_ref(state, LUA_REGISTRYINDEX)) {}
    ~Ref() { luaL_unref(lua, LUA_REGISTRYINDEX, index); }
};

LuaValue LuaValue::pop(lua_State* lua, std::string where) {
    LuaValue parent;
    parent._lua = lua;
    parent._where = std::make_shared<const std::string>(std::move(where));
    return parent.child("the result");
}

LuaValue LuaValue::child(std::string name) const {
    LuaValue value;
    value._lua = _lua;
    value._where = _where;
    value._name = std::move(name);
    if (lua_istable(_lua, -1)) {
        // A table's own text field `where` replaces the place inherited from its parent, for
        // itself and for what is read from it.
        if (lua_getfield(_lua, -1, "where") == LUA_TSTRING)
            value._where = std::make_shared<const std::string>(lua_tostring(_lua, -1));
        lua_pop(_lua, 1);
    }
    // Nil gets no Ref, which is what `isNil` tests, but it must leave the stack all the same.
    if (lua_isnil(_lua, -1))
        lua_pop(_lua, 1);
    else
        value._ref = std::make_shared<Ref>(_lua);
    return value;
}

void LuaValue::push() const {
    if (_ref)
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, _ref->index);
    else
        lua_pushnil(_lua);
}

// Answers false and pushes nothing for nil, so that looking into an absent table gives nil instead
// of an error.
bool LuaValue::pushTable() const {
    if (isNil())
        return false;
    if (_ref->type != LUA_TTABLE)
        fail(_name + " must be a table");
    push();
    return true;
}

LuaValue::operator bool() const {
    push();
    const bool truth = lua_toboolean(_lua, -1);
    lua_pop(_lua, 1);
    return truth;
}

LuaValue LuaValue::operator[](const char* field) const {
    if (pushTable()) {
        lua_getfield(_lua, -1, field);
        // Only the field may stay on the stack, since `child` pops just one value.
        lua_remove(_lua, -2);
    } else {
        lua_pushnil(_lua);
    }
    return child(field);
}

LuaValue LuaValue::operator[](int index) const {
    if (pushTable()) {
        lua_rawgeti(_lua, -1, index);
        lua_remove(_lua, -2);
    } else {
        lua_pushnil(_lua);
    }
    return child(concat("item ", index));
}

std::vector<LuaValue> LuaValue::items() const {
    std::vector<LuaValue> list;
    if (!pushTable())
        return list;
    const int count = static_cast<int>(lua_rawlen(_lua, -1));
    lua_pop(_lua, 1);
    for (int index = 1; index <= count; ++index)
        list.push_back((*this)[index]);
    return list;
}

std::vector<std::pair<std::string, LuaValue>> LuaValue::fields() const {
    std::vector<std::pair<std::string, LuaValue>> list;
    if (!pushTable())
        return list;
    lua_pushnil(_lua);
    while (lua_next(_lua, -2)) {
        // `lua_tostring` would turn a number key into text in place and confuse `lua_next`, so the
        // type is tested first. `child` pops the value and leaves the key for the next round.
        if (lua_type(_lua, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(_lua, -2);
            list.emplace_back(key, child(key));
        } else {
            lua_pop(_lua, 1);
        }
    }
    lua_pop(_lua, 1);
    std::ranges::sort(list, {}, [](const auto& field) { return field.first; });
    return list;
}

double LuaValue::number() const {
    if (!_ref || _ref->type != LUA_TNUMBER)
        fail(_name + " must be a number");
    push();
    const double value = lua_tonumber(_lua, -1);
    lua_pop(_lua, 1);
    if (!std::isfinite(value))
        fail(_name + " must be finite");
    return value;
}

int LuaValue::integer() const {
    const double value = number();
    // The limit keeps the cast within an int: 3.0 gives 3, while 2.5 and 2e9 are refused.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        fail(_name + " must be a whole number");
    return static_cast<int>(value);
}

std::string LuaValue::text() const {
    if (!_ref || _ref->type != LUA_TSTRING)
        fail(_name + " must be a text");
    push();
    std::size_t length = 0;
    const char* characters = lua_tolstring(_lua, -1, &length);
    std::string value(characters, length);
    lua_pop(_lua, 1);
    return value;
}

const void* LuaValue::identity() const {
    push();
    const void* address = lua_topointer(_lua, -1);
    lua_pop(_lua, 1);
    return address;
}

void LuaValue::fail(const std::string& message) const {
    throw Error(message).inFile(*_where);
}

} // namespace qel::bake
