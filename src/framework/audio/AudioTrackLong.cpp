/*
 * Plays one long sound at a time, with a second channel that holds the old sound while a
 * cross-fade runs. The play methods all end in playLongAudioSound, which works out volume and
 * start position and swaps the channels. A pause stores the position and stops; a resume is a new
 * start from there, so the current ID and volume have to survive the pause.
 */
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"

#include <algorithm>
#include <utility>

namespace qel {

void AudioTrack::playLongAudioID(int audioID, double volume, double crossFadeTime, int loops,
                                 bool rememberPosition, double startTime) {
    // Asking again for the ID that is already current does not restart the sound.
    if (audioID != _currentLongAudioID)
        playLongAudioSound(list().sound(audioID), volume, crossFadeTime, loops, rememberPosition, startTime,
                           audioID);
}

void AudioTrack::playLongAudioFile(const std::string& audioFile, double volume, double crossFadeTime,
                                   int loops, bool rememberPosition, double startTime, int audioID) {
    playLongAudioSound(Audio::loadSound(audioFile), volume, crossFadeTime, loops, rememberPosition, startTime,
                       audioID);
}

void AudioTrack::playLongAudioClass(SharedSound audioClass, double volume, double crossFadeTime, int loops,
                                    bool rememberPosition, double startTime, int audioID) {
    playLongAudioSound(std::move(audioClass), volume, crossFadeTime, loops, rememberPosition, startTime,
                       audioID);
}

void AudioTrack::playLongAudioSound(SharedSound sound, double volume, double crossFadeTime, int loops,
                                    bool rememberPosition, double startTime, int audioID) {
    if (!sound)
        return;

    // Kept as the caller gave it: resumeLongAudio sends it through here again, and a scaled value
    // would be scaled twice.
    _currentLongAudioVolume = volume;
    double fullVolume = scaled(volume);
    if (audioID != NO_AUDIO_ID) {
        fullVolume *= list().volume(audioID);
        if (rememberPosition)
            startTime = _rememberedPositions[audioID];
        _currentLongAudioID = audioID;
    }

    _fadingAndStopping = false;
    // Frees the second channel for the sound that is about to fade out. One still fading from an
    // earlier change is cut off.
    _previousLongChannel.stop();

    if (crossFadeTime != 0) {
        if (_currentLongChannel.playback()) {
            _previousLongChannel.transferFrom(_currentLongChannel);
            _previousLongChannel.fadeToVolume(0, crossFadeTime);
        }
        // Starts silent; the fade below raises it to fullVolume.
        _currentLongChannel.play(std::move(sound), 0, loops, startTime);
        _currentLongChannel.fadeToVolume(fullVolume, crossFadeTime);
        Audio::addFadingTrack(*this);
    } else {
        _currentLongChannel.stop();
        _currentLongChannel.play(std::move(sound), fullVolume, loops, startTime);
    }
    _isPlayingLongAudio = true;
}

unsigned AudioTrack::getLongAudioPosition() const {
    return static_cast<unsigned>(_currentLongChannel.position());
}

void AudioTrack::storeLongAudioPosition() {
    _rememberedPositions[_currentLongAudioID] = getLongAudioPosition();
}

void AudioTrack::stopLongAudio(bool remove, bool forgetLongAudioID) {
    _currentLongChannel.stop();
    _previousLongChannel.stop();
    if (forgetLongAudioID)
        _currentLongAudioID = NO_AUDIO_ID;
    _fadingAndStopping = false;
    _isPlayingLongAudio = false;

    // The numbered channels fade through the same track, so it stays registered while one of them
    // is still fading.
    const bool channelsFading =
        std::ranges::any_of(_channels, [](const auto& entry) { return entry.second.isFading(); });
    if (remove && !channelsFading)
        Audio::removeFadingTrack(*this);
}

void AudioTrack::fadeLongAudio(double volume, double fadeTime) {
    _currentLongChannel.fadeToVolume(scaled(volume), fadeTime);
    _fadingAndStopping = false;
    Audio::addFadingTrack(*this);
}

void AudioTrack::fadeOutAndStopLongAudio(double fadeTime) {
    fadeLongAudio(0, fadeTime);
    // Forgotten at once, so that playLongAudioID accepts the same ID again during the fade.
    _currentLongAudioID = NO_AUDIO_ID;
    // Set last, because fadeLongAudio clears it.
    _fadingAndStopping = true;
}

void AudioTrack::pauseLongAudio() {
    if (!_isPlayingLongAudio || _longAudioPaused)
        return;
    // The position is read from the current channel, so it must be stored before the stop. The ID
    // is kept for resumeLongAudio.
    storeLongAudioPosition();
    stopLongAudio(true, false);
    _longAudioPaused = true;
}

void AudioTrack::resumeLongAudio() {
    if (!_longAudioPaused)
        return;
    // The ID is taken out first because playLongAudioID ignores the one that is current;
    // playLongAudioSound puts it back.
    playLongAudioID(std::exchange(_currentLongAudioID, NO_AUDIO_ID), _currentLongAudioVolume, 0, ENDLESS,
                    true);
    _longAudioPaused = false;
}

} // namespace qel
