/*
 * Steps the tracks that are fading and drops each one whose fadeUpdate reports that nothing moved.
 */
#include "framework/audio/Audio.h"

#include "framework/assets/AssetManager.h"

#include <algorithm>

namespace qel {

void Audio::update(double frameTime) {
    std::erase_if(_fadingTracks, [frameTime](AudioTrack* track) { return !track->fadeUpdate(frameTime); });
}

SharedSound Audio::loadSound(const std::string& id) {
    return AssetManager::loadSound(id);
}

void Audio::addFadingTrack(AudioTrack& track) {
    // A track listed twice would be stepped twice a frame and fade too fast.
    if (std::ranges::find(_fadingTracks, &track) == _fadingTracks.end())
        _fadingTracks.push_back(&track);
}

void Audio::removeFadingTrack(AudioTrack& track) {
    std::erase(_fadingTracks, &track);
}

} // namespace qel
