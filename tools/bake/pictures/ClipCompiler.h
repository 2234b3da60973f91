#pragma once

#include "bake/pictures/ImageList.h"
#include "mokto/data/MoktoClip.h"

namespace qel::bake {

/// Turns a script's timeline (see content/lib/clip.lua) into a valid clip, deriving its paths, path ids,
/// image numbers and pivots.
MoktoClip compileClip(const LuaValue& timeline, ImageList& images);

} // namespace qel::bake
