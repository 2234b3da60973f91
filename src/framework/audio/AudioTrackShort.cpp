/*
 * Plays short sounds by file, by sound or by list ID, all of which meet in playShortAudioClass.
 * Lists are played one entry after another: playNextInList starts the front entry and is called
 * again when that playback completes, until nothing is left and the callback runs. List entries
 * use the same play methods, so they too become the current short sound.
 */
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "platform/host/Host.h"
#include "platform/sound/AudioOutput.h"

#include <utility>

namespace qel {

std::shared_ptr<Playback> AudioTrack::playShortAudioFile(const std::string& audioFile, double volume,
                                                         double startTime, double pan) {
    if (audioFile.empty())
        return nullptr;
    return playShortAudioClass(Audio::loadSound(audioFile), volume, startTime, pan);
}

std::shared_ptr<Playback> AudioTrack::playShortAudioClass(SharedSound audioClass, double volume,
                                                          double startTime, double pan) {
    if (!audioClass)
        return nullptr;
    // Takes the place of the earlier playback without stopping it, so stopShortAudio and
    // currentShortAudioLevel deal with the latest one only.
    _currentShortAudio = Host::current().audio().play(
        std::move(audioClass), {.startTime = startTime, .volume = scaled(volume), .pan = pan});
    return _currentShortAudio;
}

std::shared_ptr<Playback> AudioTrack::playShortAudioID(int audioID, double volume, double startTime,
                                                       double pan) {
    return playShortAudioClass(list().sound(audioID), volume * list().volume(audioID), startTime, pan);
}

void AudioTrack::stopShortAudio() {
    if (const auto playback = std::exchange(_currentShortAudio, nullptr))
        playback->stop();
}

// Averages the two peaks and divides the track volume out again: peaks of 0.2 and 0.4 at volume
// 0.5 give 0.3 / 0.5 = 0.6. The test for 0 keeps the division valid.
double AudioTrack::currentShortAudioLevel() const {
    if (_volume == 0 || !_currentShortAudio)
        return 0;
    return (_currentShortAudio->leftPeak() + _currentShortAudio->rightPeak()) / 2 / _volume;
}

void AudioTrack::playShortAudioList(std::deque<ShortAudio> audioClassList, double volume,
                                    std::function<void()> callback) {
    if (_shortListPlayback)
        _shortListPlayback->stop();
    _shortList = std::move(audioClassList);
    _shortListVolume = volume;
    _shortListCallback = std::move(callback);
    playNextInList();
}

void AudioTrack::playNextInList() {
    // An entry that gives no playback ends the list just as an empty list does: the rest is
    // dropped and the callback runs.
    _shortListPlayback = _shortList.empty() ? nullptr : playListEntry(_shortList.front());
    if (_shortListPlayback) {
        // Removed only now, as playListEntry works on a reference to the front entry.
        _shortList.pop_front();
        _shortListCompletion = _shortListPlayback->onComplete.addOnce([this] { playNextInList(); });
        return;
    }

    _shortList.clear();
    // The callback may start another list, with a callback of its own.
    if (const auto callback = std::exchange(_shortListCallback, nullptr))
        callback();
}

std::shared_ptr<Playback> AudioTrack::playListEntry(const ShortAudio& entry) {
    if (const auto* audioID = std::get_if<int>(&entry))
        return playShortAudioID(*audioID, _shortListVolume);
    if (const auto* sound = std::get_if<SharedSound>(&entry))
        return playShortAudioClass(*sound, _shortListVolume);
    return playShortAudioFile(std::get<std::string>(entry), _shortListVolume);
}

} // namespace qel
