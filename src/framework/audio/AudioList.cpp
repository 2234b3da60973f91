/*
 * Keeps sounds and volumes in two vectors indexed by audio id, and asks for a sound named by an
 * asset id again at each call.
 */
#include "framework/audio/AudioList.h"

#include "framework/audio/Audio.h"

namespace qel {

SharedSound AudioList::sound(int audioID) const {
    if (audioID < 0 || audioID >= std::ssize(audio))
        return nullptr;
    if (const auto* file = std::get_if<std::string>(&audio[audioID]))
        return Audio::loadSound(*file);
    return std::get<SharedSound>(audio[audioID]);
}

double AudioList::volume(int audioID) const {
    return audioID >= 0 && audioID < std::ssize(volumes) ? volumes[audioID] : 0;
}

void AudioList::addAudioFile(int audioID, std::string audioFile, double volume, const std::string& name) {
    add(audioID, std::move(audioFile), volume, name);
}

void AudioList::addAudioClass(int audioID, SharedSound audioClass, double volume, const std::string& name) {
    add(audioID, std::move(audioClass), volume, name);
}

void AudioList::add(int audioID, Entry entry, double volume, const std::string& name) {
    // Ids may come in any order: adding 3 to an empty list makes four slots, of which 0 to 2 hold
    // a null sound at volume 0.
    if (audioID >= std::ssize(audio)) {
        audio.resize(audioID + 1);
        volumes.resize(audioID + 1);
    }
    // A negative id skips the resize and makes at() throw.
    audio.at(audioID) = std::move(entry);
    volumes.at(audioID) = volume;
    if (!name.empty())
        audioNames[name] = audioID;
}

} // namespace qel
