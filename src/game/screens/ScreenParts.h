#pragma once

#include "game/screens/ScreenAtlases.h"

#include <memory>
#include <string>
#include <string_view>

// Small steps that several screens share.

namespace qel {

class BinaryControlFeature;
class Image;
class MoktoPlayer;

/// A player of the animation in `file`, drawing with the atlas's first list of textures.
std::unique_ptr<MoktoPlayer> makePlayer(const std::string& file, const AtlasEntry& atlas);

std::shared_ptr<Image> makeImage(const AtlasEntry& atlas, std::string_view textureName);

/// Whether the feature was just pressed; if so, the press is consumed.
bool takePress(BinaryControlFeature& feature);

/// Crossfades to a tune of the town, which goes on from where the old tune stands.
void blendMusicInto(int musicID);

} // namespace qel
