/*
 * Starts playbacks on the host's audio output and moves their volume in steps. fadeToVolume sets a
 * speed and a time, each fadeUpdate uses up some of that time, and while any is left setVolume
 * bends the fade instead of acting at once. After transferFrom two channels share one playback, so
 * stopping either silences both.
 */
#include "framework/audio/AudioChannel.h"

#include "platform/host/Host.h"
#include "platform/sound/AudioOutput.h"

#include <algorithm>

namespace qel {

bool AudioChannel::inFirstPlay() const {
    return _startedFromOffset && _playback && _playback->inFirstRun();
}

double AudioChannel::position() const {
    return _playback ? _playback->position() : 0;
}

void AudioChannel::play(SharedSound sound, double volume, int loops, double startTime) {
    _sound = std::move(sound);
    _volume = volume;
    _loops = loops;
    // Only a start from an offset gets the extra repeat: with loops 2, a start at 500 ms gives the
    // partial run and then three full ones.
    _startedFromOffset = startTime != 0;

    // The run from an offset is one more run of the same playback. Waiting for its completion to start
    // another would leave a hole of a frame or more in the music.
    const int repeats = _startedFromOffset && loops != PlayOptions::ENDLESS ? loops + 1 : loops;
    _playback =
        Host::current().audio().play(_sound, {.startTime = startTime, .repeats = repeats, .volume = volume});
}

void AudioChannel::stop() {
    if (_playback)
        _playback->stop();
}

void AudioChannel::setVolume(double volume) {
    if (isFading()) {
        // The time left stays and only the speed changes: at volume 0.4 with 2 s to go, a call
        // with 1 gives 0.3 per second.
        _volumeSpeed = (volume - _volume) / _fadeTimeLeft;
    } else if (_playback) {
        _volume = volume;
        _playback->setVolume(volume);
    }
}

void AudioChannel::fadeToVolume(double newVolume, double fadeTime) {
    _fadeTimeLeft = std::max(fadeTime, 0.0);
    _volumeSpeed = fadeTime > 0 ? (newVolume - _volume) / fadeTime : 0;
}

bool AudioChannel::fadeUpdate(double frameTime) {
    if (!isFading() || !_playback)
        return false;
    _volume += _volumeSpeed * frameTime;
    _playback->setVolume(_volume);
    _fadeTimeLeft = std::max(_fadeTimeLeft - frameTime, 0.0);
    return true;
}

// The other channel's fade time and speed are not taken over.
void AudioChannel::transferFrom(const AudioChannel& other) {
    _playback = other._playback;
    _sound = other._sound;
    _loops = other._loops;
    _startedFromOffset = other._startedFromOffset;
    if (_playback)
        _volume = _playback->volume();
}

} // namespace qel
