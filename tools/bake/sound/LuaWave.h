#pragma once

#include "bake/sound/Wave.h"

struct lua_State;

namespace qel::bake {

/// The name of the metatable of waves in Lua.
constexpr const char* WAVE_TYPE = "wave";

/// Pushes a copy that lives in Lua's memory, where the collector knows how big it is. Returns 1.
int pushWave(lua_State* lua, WaveView wave);

/// The wave at a stack index, valid while it is on the stack. Anything else raises a Lua error.
WaveView waveAt(lua_State* lua, int index);

/// The number of seconds at a stack index, as a number of samples.
std::size_t lengthAt(lua_State* lua, int index);

/// Element `position` of the list at a stack index, which must be a number.
double numberIn(lua_State* lua, int index, int position);

/// The control at a stack index, spelled out for `length` samples. A control is a number; a list of
/// numbers, spread evenly over the length; a list of {seconds, value}; or a wave. The last value holds.
Wave controlAt(lua_State* lua, int index, std::size_t length);

} // namespace qel::bake
