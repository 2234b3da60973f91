/*
 * Plays sounds on separate channels that callers know by number. The methods that act on a channel
 * look it up first and do nothing if the ID is unknown, so a stale ID is harmless to pass. A
 * channel's currentAudioID tells whether it plays a sound from the list; later volume changes and
 * fades use it to apply the list's own volume again.
 */
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"

namespace qel {

unsigned AudioTrack::createAudioChannel() {
    // The counter only goes up, so the ID of a destroyed channel is not handed to a new one.
    _channels.try_emplace(++_lastChannelID);
    return _lastChannelID;
}

void AudioTrack::destroyAudioChannel(unsigned channelID) {
    stopAudioChannel(channelID);
    _channels.erase(channelID);
}

void AudioTrack::playAudioChannelID(unsigned channelID, int audioID, double volume, int loops) {
    AudioChannel* channel = findChannel(channelID);
    if (!channel)
        return;
    playAudioChannelClass(channelID, list().sound(audioID), volume * list().volume(audioID), loops);
    // Set after the call, because playAudioChannelClass puts it back to 0.
    channel->currentAudioID = audioID;
}

void AudioTrack::playAudioChannelClass(unsigned channelID, SharedSound audioClass, double volume, int loops) {
    AudioChannel* channel = findChannel(channelID);
    if (!channel || !audioClass)
        return;
    channel->stop();
    channel->play(std::move(audioClass), scaled(volume), loops);
    channel->currentAudioID = 0;
}

void AudioTrack::stopAudioChannel(unsigned channelID) {
    if (AudioChannel* channel = findChannel(channelID))
        channel->stop();
}

void AudioTrack::setAudioChannelVolume(unsigned channelID, double volume) {
    if (AudioChannel* channel = findChannel(channelID))
        channel->setVolume(channelVolume(*channel, volume));
}

void AudioTrack::fadeAudioChannelToVolume(unsigned channelID, double volume, double fadeTime) {
    if (AudioChannel* channel = findChannel(channelID)) {
        channel->fadeToVolume(channelVolume(*channel, volume), fadeTime);
        Audio::addFadingTrack(*this);
    }
}

AudioChannel* AudioTrack::findChannel(unsigned channelID) {
    const auto found = _channels.find(channelID);
    return found == _channels.end() ? nullptr : &found->second;
}

// If the list gives the sound a volume of 0.5, a request for 0.8 scales 0.4. With currentAudioID 0
// there is no list entry, and 0.8 itself is scaled.
double AudioTrack::channelVolume(const AudioChannel& channel, double volume) const {
    return scaled(channel.currentAudioID != 0 ? volume * list().volume(channel.currentAudioID) : volume);
}

} // namespace qel
