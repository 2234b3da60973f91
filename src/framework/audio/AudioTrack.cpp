/*
 * Works out a track's volumes and steps its fades when Audio::update calls.
 */
#include "framework/audio/AudioTrack.h"

#include "framework/audio/Audio.h"
#include "platform/core/Error.h"

namespace qel {

AudioTrack::AudioTrack(std::unique_ptr<AudioList> audioList, double volumeFactor)
    : _volumeFactor(volumeFactor), _audioList(std::move(audioList)) {}

AudioTrack::~AudioTrack() {
    // Audio keeps a bare pointer to a fading track, which must not outlast it.
    Audio::removeFadingTrack(*this);
}

void AudioTrack::setVolume(double volume) {
    _volume = volume;
    const double listFactor = _audioList ? _audioList->volume(_currentLongAudioID) : 0;
    // A list volume of 0, which an unknown id also gives, counts as 1 here.
    _currentLongChannel.setVolume(scaled(listFactor != 0 ? listFactor : 1));
}

void AudioTrack::setDimming(double dimming) {
    _dimming = dimming;
    setVolume(_volume);
}

bool AudioTrack::fadeUpdate(double frameTime) {
    bool moved = _previousLongChannel.fadeUpdate(frameTime);
    moved |= _currentLongChannel.fadeUpdate(frameTime);
    // Only the two long channels decide this, so a numbered channel's fade does not delay the
    // stop. Passing false leaves the list of fading tracks alone, which Audio::update is walking
    // at this moment.
    if (!moved && _fadingAndStopping)
        stopLongAudio(false);

    for (auto& [id, channel] : _channels)
        moved |= channel.fadeUpdate(frameTime);
    return moved;
}

double AudioTrack::scaled(double volume) const {
    return volume * _volume * _dimming * _volumeFactor * Audio::masterVolume;
}

const AudioList& AudioTrack::list() const {
    if (!_audioList)
        throw Error("[AudioTrack] An audio id needs a track with a list");
    return *_audioList;
}

} // namespace qel
