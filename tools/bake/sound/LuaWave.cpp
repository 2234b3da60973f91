/*
 * Carries waves and controls between Lua's stack and C++. `controlAt` turns the accepted forms
 * into one value for each sample: a wave is copied and fitted to the length, while a number or
 * list first becomes corners, which are then joined by straight lines. Bad arguments raise Lua
 * errors.
 */
#include "bake/sound/LuaWave.h"

#include <lauxlib.h>
#include <lua.h>

namespace qel::bake {

namespace {

constexpr double LONGEST_SECONDS = 600;

struct Corner {
    std::size_t sample;
    double value;
};

std::vector<Corner> cornersAt(lua_State* lua, int index, std::size_t length) {
    if (!lua_istable(lua, index))
        return {{0, luaL_checknumber(lua, index)}};
    const std::size_t count = lua_rawlen(lua, index);
    luaL_argcheck(lua, count > 0, index, "an empty control");
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i) + 1;
        // `index` must be absolute here, since the element just pushed would shift a relative one.
        // Three plain numbers over 100 samples get corners at 0, 50 and 100; a lone one sits at 0.
        if (lua_rawgeti(lua, index, position) == LUA_TTABLE)
            corners.push_back({samplesIn(numberIn(lua, -1, 1)), numberIn(lua, -1, 2)});
        else
            corners.push_back(
                {length * i / std::max<std::size_t>(count - 1, 1), numberIn(lua, index, position)});
        lua_pop(lua, 1);
    }
    // Equal times pass, and make a sudden jump.
    luaL_argcheck(lua, std::ranges::is_sorted(corners, {}, &Corner::sample), index, "times out of order");
    return corners;
}

} // namespace

int pushWave(lua_State* lua, WaveView wave) {
    std::ranges::copy(wave, static_cast<float*>(lua_newuserdatauv(lua, wave.size_bytes(), 0)));
    luaL_setmetatable(lua, WAVE_TYPE);
    return 1;
}

WaveView waveAt(lua_State* lua, int index) {
    const auto* samples = static_cast<const float*>(luaL_checkudata(lua, index, WAVE_TYPE));
    // Lua keeps the size in bytes, so the length needs no field of its own.
    return {samples, lua_rawlen(lua, index) / sizeof(float)};
}

std::size_t lengthAt(lua_State* lua, int index) {
    const double seconds = luaL_checknumber(lua, index);
    // Written so that a NaN fails too.
    luaL_argcheck(lua, seconds > 0 && seconds <= LONGEST_SECONDS, index, "not a sensible number of seconds");
    return std::max<std::size_t>(samplesIn(seconds), 1);
}

double numberIn(lua_State* lua, int index, int position) {
    luaL_checktype(lua, index, LUA_TTABLE);
    if (lua_rawgeti(lua, index, position) != LUA_TNUMBER)
        luaL_error(lua, "element %d of a list is not a number", position);
    const double number = lua_tonumber(lua, -1);
    lua_pop(lua, 1);
    return number;
}

Wave controlAt(lua_State* lua, int index, std::size_t length) {
    index = lua_absindex(lua, index);
    if (lua_isuserdata(lua, index)) {
        const WaveView wave = waveAt(lua, index);
        Wave control(wave.begin(), wave.end());
        // A longer wave is cut, a shorter one holds its last value, and an empty one gives zeros.
        control.resize(length, wave.empty() ? 0 : wave.back());
        return control;
    }
    const std::vector<Corner> corners = cornersAt(lua, index, length);
    Wave control(length, static_cast<float>(corners.back().value));
    // Holds the first value until the first corner: {{1, 5}, {2, 7}} stays at 5 for a second.
    Corner from{0, corners.front().value};
    for (const Corner& to : corners) {
        // A corner past the end still sets the slope. Two corners on one sample skip this loop,
        // and with it a division by 0.
        for (std::size_t i = from.sample; i < std::min(to.sample, length); ++i) {
            const double along =
                static_cast<double>(i - from.sample) / static_cast<double>(to.sample - from.sample);
            control[i] = static_cast<float>(from.value + (to.value - from.value) * along);
        }
        from = to;
    }
    return control;
}

} // namespace qel::bake
