/*
 * Runs content scripts in a Lua state that gets its files through the JobContext. `run` and `call`
 * go through the prelude's `require`, which has `load` read and compile a file and then keeps its
 * result. C++ functions enter by `define` and are called through `callDefined`, which turns
 * exceptions into Lua errors; `protectedCall` turns Lua errors back into `Error`, with the calling
 * lines added.
 */
#include "bake/core/Script.h"

#include "platform/core/Error.h"

#include <lua.h>

#include <algorithm>
#include <lauxlib.h>
#include <lualib.h>

namespace qel::bake {
namespace {

// Keeps `loadSource` and `placeOf` as locals and then clears the globals, so scripts reach files
// by `require` alone. "lib.motion" becomes "lib/motion.lua", and a module that returns nothing is
// stored as true. `returning` is saved around each chunk because modules load one another. `pairs`
// sorts by type name first, so number keys come before text keys; keys of one type must be
// comparable with `<`.
constexpr const char* PRELUDE = R"lua(
local loadSource, placeOf, loaded, returning = loadSource, placeOf, {}
_G.loadSource, _G.placeOf, dofile, loadfile, load = nil

-- A script that ends in "return f {...}" has left the stack by the time f runs.
function here(level)
    return placeOf((level or 1) + 1) or returning
end

function require(name)
    local path = name:find("%.lua$") and name or name:gsub("%.", "/") .. ".lua"
    if loaded[path] == nil then
        local outer, chunk, returnLine = returning, loadSource(path)
        returning = path .. ":" .. returnLine
        loaded[path] = chunk(path) or true
        returning = outer
    end
    return loaded[path]
end

function pairs(t)
    local keys, at = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    table.sort(keys, function(a, b)
        if type(a) ~= type(b) then return type(a) < type(b) end
        return a < b
    end)
    return function()
        at = at + 1
        if keys[at] ~= nil then return keys[at], t[keys[at]] end
    end
end

math.randomseed(1)
)lua";

// The upvalue is the address that `define` stored. The message goes through "%s" so that a percent
// sign in it is not taken for a format.
int callDefined(lua_State* lua) {
    auto& function = *static_cast<std::function<int(lua_State*)>*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        return function(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

/// A fault raised inside the library is of little use without the line of the content that led to it.
int addCallers(lua_State* lua) {
    std::string message = luaL_tolstring(lua, 1, nullptr);
    // Cuts the prelude's own position: "prelude:12: no file" becomes "no file".
    if (message.starts_with("prelude:"))
        message.erase(0, message.find(' ') + 1);
    lua_Debug frame;
    // Level 0 is this handler itself. Lua calls it before the stack unwinds, so the callers can
    // still be listed.
    for (int level = 1; lua_getstack(lua, level, &frame) && lua_getinfo(lua, "Sl", &frame); ++level) {
        const std::string place = std::string(frame.source + 1) + ":" + std::to_string(frame.currentline);
        if (frame.source[0] == '@' && message.find(place) == std::string::npos)
            message += "\n    from " + place;
    }
    lua_pushstring(lua, message.c_str());
    return 1;
}

} // namespace

Script::Script(JobContext& context) : _context(context), _lua(luaL_newstate()) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(_lua, library.name, library.func, 1);
        lua_pop(_lua, 1);
    }
    // The prelude picks up `loadSource` and `placeOf` as it runs, so they must be defined before
    // it.
    defineBasics();
    luaL_loadbuffer(_lua, PRELUDE, std::char_traits<char>::length(PRELUDE), "=prelude");
    lua_call(_lua, 0, 0);
}

Script::~Script() {
    lua_close(_lua);
}

void Script::defineBasics() {
    define("loadSource", [this](lua_State* lua) {
        // `load` has pushed the chunk by the time the line number is pushed, so the script
        // receives the two in that order.
        lua_pushinteger(lua, load(luaL_checkstring(lua, 1)));
        return 2;
    });
    define("exists", [this](lua_State* lua) {
        lua_pushboolean(lua, _context.hasSource(luaL_checkstring(lua, 1)));
        return 1;
    });
    define("sources", [this](lua_State* lua) {
        const auto paths = _context.listSources(luaL_checkstring(lua, 1), luaL_checkstring(lua, 2));
        lua_newtable(lua);
        lua_Integer index = 0;
        for (const std::string& path : paths) {
            lua_pushstring(lua, path.c_str());
            lua_rawseti(lua, -2, ++index);
        }
        return 1;
    });
    define("placeOf", [](lua_State* lua) {
        lua_Debug frame;
        const int level = static_cast<int>(luaL_optinteger(lua, 1, 1));
        // Without a result, `here` falls back on `returning`, as when the caller's frame was
        // replaced by a tail call.
        if (!lua_getstack(lua, level, &frame) || !lua_getinfo(lua, "Sl", &frame) || frame.source[0] != '@')
            return 0;
        lua_pushfstring(lua, "%s:%d", frame.source + 1, frame.currentline);
        return 1;
    });
}

void Script::define(const char* name, std::function<int(lua_State*)> function) {
    // Lua keeps the bare address, so the functions live in a list, whose elements stay in place as
    // it grows.
    lua_pushlightuserdata(_lua, &_functions.emplace_back(std::move(function)));
    lua_pushcclosure(_lua, callDefined, 1);
    lua_setglobal(_lua, name);
}

int Script::load(const std::string& path) {
    const std::string source = _context.readSource(path);
    // The "@" makes Lua report the path as a file name, and "t" accepts source text only, not
    // precompiled chunks.
    if (luaL_loadbufferx(_lua, source.data(), source.size(), ("@" + path).c_str(), "t") != LUA_OK)
        throw Error(LuaValue::pop(_lua).text());
    // For "local a\nreturn a" one line break precedes the return, which gives 2. Without a match,
    // `npos + 1` wraps to 0 and the answer is 1.
    const std::string_view beforeReturn = std::string_view(source).substr(0, source.rfind("\nreturn") + 1);
    return 1 + static_cast<int>(std::ranges::count(beforeReturn, '\n'));
}

void Script::protectedCall(int arguments) {
    // This is the index of the function, which must lie below its arguments on top of the stack.
    // The handler goes in beneath it: with one argument and a height of 2 it lands at 1. After the
    // call, one result or one message lies above it.
    const int handler = lua_gettop(_lua) - arguments;
    lua_pushcfunction(_lua, addCallers);
    lua_insert(_lua, handler);
    const int status = lua_pcall(_lua, arguments, 1, handler);
    lua_remove(_lua, handler);
    if (status != LUA_OK)
        throw Error(LuaValue::pop(_lua).text());
}

LuaValue Script::run(const std::string& path) {
    lua_getglobal(_lua, "require");
    lua_pushstring(_lua, path.c_str());
    protectedCall(1);
    return LuaValue::pop(_lua, path);
}

LuaValue Script::call(const std::string& module, const char* function,
                      const std::vector<std::string>& arguments) {
    // The lookup leaves the stack level, so the function lies directly below the arguments. A
    // missing function is pushed as nil, and the call then fails with a Lua error.
    run(module)[function].push();
    for (const std::string& argument : arguments)
        lua_pushstring(_lua, argument.c_str());
    protectedCall(static_cast<int>(arguments.size()));
    return LuaValue::pop(_lua, arguments.empty() ? module : arguments.front());
}

} // namespace qel::bake
