/*
 * Gives Lua scripts functions to read sources, cut drawings into pieces and measure fragments.
 * Arguments come from the Lua stack and results go back on it, so each function returns the number
 * of values it pushed. For a drawing, `styleOf` turns a Lua table into a `HouseStyle`, and
 * `pushPiece` turns the parsed tree into nested tables.
 */
#include "bake/pictures/DrawingScript.h"

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Raster.h"
#include "platform/core/Text.h"

#include <lua.h>

#include <lauxlib.h>

namespace qel::bake {
namespace {

Attributes textsOf(const LuaValue& table) {
    Attributes texts;
    for (const auto& [key, value] : table.fields())
        texts[key] = value.text();
    return texts;
}

HouseStyle styleOf(const LuaValue& table) {
    HouseStyle style{textsOf(table["colours"]), {}, table["definitions"].text()};
    for (const auto& [name, attributes] : table["classes"].fields())
        style.classes[name] = textsOf(attributes);
    return style;
}

/// A Lua function of a markup string that answers a box as x, y, width and height.
template <Rect (*measure)(const std::string&)>
int boxOf(lua_State* lua) {
    // The measuring function is a template argument, so each instance is a plain function without
    // captures.
    const Rect bounds = measure(luaL_checkstring(lua, 1));
    for (const double value : {bounds.x, bounds.y, bounds.width, bounds.height})
        lua_pushnumber(lua, value);
    return 4;
}

// Expects a table on top of the stack. The pushed text moves it to -2, and setting the field pops
// the text, so the table is on top again.
void setText(lua_State* lua, const std::string& field, const std::string& text) {
    lua_pushlstring(lua, text.data(), text.size());
    lua_setfield(lua, -2, field.c_str());
}

// Leaves one new table on the stack. Each level of nesting keeps its own table there while inner
// pieces are pushed, so room is asked for at every level and not once.
void pushPiece(lua_State* lua, const Piece& piece, const std::string& file) {
    luaL_checkstack(lua, 4, "a drawing is nested too deeply");
    lua_newtable(lua);
    setText(lua, "id", piece.id);
    setText(lua, "where", concat(file, ":", piece.line));
    lua_pushboolean(lua, piece.hidden);
    lua_setfield(lua, -2, "hidden");

    lua_newtable(lua);
    for (const auto& [key, value] : piece.attributes)
        setText(lua, key, value);
    lua_setfield(lua, -2, "attributes");

    // Lua arrays start at 1, and the order back to front is kept. An entry with the field `svg` is
    // a fragment; an inner piece has `id` instead.
    lua_Integer index = 0;
    for (const auto& content : piece.contents) {
        if (const Piece* inner = std::get_if<Piece>(&content)) {
            pushPiece(lua, *inner, file);
        } else {
            lua_newtable(lua);
            setText(lua, "svg", std::get<std::string>(content));
        }
        lua_rawseti(lua, -2, ++index);
    }
}

} // namespace

DrawingScript::DrawingScript(JobContext& context) : Script(context) {
    // The context is captured by reference and must outlive the script.
    define("readSource", [&context](lua_State* lua) {
        lua_pushstring(lua, context.readSource(luaL_checkstring(lua, 1)).c_str());
        return 1;
    });
    define("parseDrawing", [](lua_State* lua) {
        const std::string svg = luaL_checkstring(lua, 1), name = luaL_checkstring(lua, 2);
        // Cuts off extra arguments, or fills in nil for a missing one, so that the third argument,
        // the style, is on top when it is popped.
        lua_settop(lua, 3);
        pushPiece(lua, parseDrawing(svg, name, styleOf(LuaValue::pop(lua, name))), name);
        return 1;
    });
    define("middleOf", [](lua_State* lua) {
        const Rect bounds = shapeBounds(luaL_checkstring(lua, 1));
        lua_pushnumber(lua, bounds.x + bounds.width / 2);
        lua_pushnumber(lua, bounds.y + bounds.height / 2);
        return 2;
    });
    define("inkBounds", boxOf<inkBounds>);
    define("paintedBounds", boxOf<tightInkBounds>);
}

} // namespace qel::bake
