#pragma once

#include "bake/core/LuaValue.h"
#include "bake/core/Workspace.h"

namespace qel::bake {

/// Writes an atlas and its clips from a script's description:
///
///     { file = "screens/title/title",
///       clips = { { prefix = "ti", timeline = ..., file = "screens/title/title.amf",
///                   reserve = { ti2 = picture } } },
///       textures = { box = picture },
///       files = { ["loading/loading.png"] = picture } }
///
/// A clip with `keep = name` in place of `file` is stored at `keptClip(name)`, for a building's data; with
/// neither, only its images are wanted. `reserve` pins pictures to numbers of the clip's own list.
/// `files` are pictures outside any atlas.
void writeAtlas(JobContext& context, const LuaValue& description);

/// Where clips wait to be put into a building's data, relative to the asset tree.
inline const std::string KEPT_CLIPS = PRIVATE_FOLDER + "clips/";
std::string keptClip(const std::string& name);

} // namespace qel::bake
