#pragma once

#include "bake/sound/Dice.h"

struct lua_State;

namespace qel::bake {

/// Gives a Lua state the global functions that make waves and the methods that shape them, as listed in
/// content/sound/README.md. All their chance comes from `dice`, which must outlive the state's use.
void openSynthLibrary(lua_State* lua, Dice& dice);

} // namespace qel::bake
