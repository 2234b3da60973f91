/*
 * Wraps framework calls for players, images, presses and music into short steps for the screens.
 */
#include "game/screens/ScreenParts.h"

#include "framework/audio/Audio.h"
#include "framework/control/features/BinaryControlFeature.h"
#include "framework/texture/TextureManager.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"

namespace qel {

// An atlas with an empty prefix list, such as PAINTING, makes `at(0)` throw, so it can't be used
// here.
std::unique_ptr<MoktoPlayer> makePlayer(const std::string& file, const AtlasEntry& atlas) {
    return std::make_unique<MoktoPlayer>(MoktoFormatter::getFromAmfFile(file), atlas.name,
                                         atlas.prefixes.at(0));
}

std::shared_ptr<Image> makeImage(const AtlasEntry& atlas, std::string_view textureName) {
    return std::make_shared<Image>(TextureManager::getTextureByName(atlas.name, textureName));
}

bool takePress(BinaryControlFeature& feature) {
    if (!feature.justOn())
        return false;
    feature.consume();
    return true;
}

void blendMusicInto(int musicID) {
    constexpr double FADE_SECONDS = 2;
    AudioTrack& music = *Audio::music;
    // The position is read as an argument, before the call begins, so it is still that of the old
    // tune.
    music.playLongAudioID(musicID, 1, FADE_SECONDS, AudioTrack::ENDLESS, false, music.getLongAudioPosition());
}

} // namespace qel
