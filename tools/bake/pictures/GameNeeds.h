#pragma once

#include "bake/core/LuaValue.h"
#include "mokto/data/MoktoClip.h"

namespace qel::bake {

/// A layer that places the instance at `path`, or null.
const MoktoLayer* findInstance(const MoktoClip& clip, std::string_view path);

bool hasLabel(const MoktoClip& clip, std::string_view path, std::string_view label);

/// Refuses an atlas's description if it lacks a texture that the game takes from that atlas by name.
void checkTextures(const LuaValue& atlas);

/// Refuses a clip if it lacks a label that the game sends it to. `description` is its entry in an atlas.
void checkLabels(const MoktoClip& clip, const LuaValue& description);

} // namespace qel::bake
