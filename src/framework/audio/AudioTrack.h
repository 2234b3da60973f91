#pragma once

#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioList.h"
#include "platform/core/Signal.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace qel {

/// One kind of sound under one volume setting. A track plays short sounds, alone or one after another;
/// sounds on numbered channels; and one long sound at a time, with crossfades, pause and resume.
///
/// A sound is named by an asset id ("File"), by an id in the track's list ("ID"), or is one that the program
/// carries ("Class"). A missing one plays nothing. Start times are in milliseconds, fade times in seconds,
/// and `loops` counts the runs after the first.
class AudioTrack {
public:
    static constexpr int ENDLESS = PlayOptions::ENDLESS;
    static constexpr int NO_AUDIO_ID = -1;

    /// An audio id, a sound or an asset id.
    using ShortAudio = std::variant<int, SharedSound, std::string>;

    explicit AudioTrack(std::unique_ptr<AudioList> audioList = nullptr, double volumeFactor = 1);
    ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    const AudioList* audioList() const { return _audioList.get(); }

    /// The player's setting, from 0 to 1. Of the sounds now playing, only the long one follows a change.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// A passing factor beside the player's setting, which it leaves alone; 1 for none. It acts as a change
    /// of volume does.
    void setDimming(double dimming);

    // Short sounds. Each answers its playback, or null.

    std::shared_ptr<Playback> playShortAudioFile(const std::string& audioFile, double volume = 1,
                                                 double startTime = 0, double pan = 0);
    std::shared_ptr<Playback> playShortAudioClass(SharedSound audioClass, double volume = 1,
                                                  double startTime = 0, double pan = 0);
    std::shared_ptr<Playback> playShortAudioID(int audioID, double volume = 1, double startTime = 0,
                                               double pan = 0);

    /// Stops the short sound started last; earlier ones play on.
    void stopShortAudio();

    /// How loud the short sound started last is now, the track's volume left out.
    double currentShortAudioLevel() const;

    /// Plays the sounds in turn, in place of any earlier list, then calls back. One that cannot be played
    /// ends the list.
    void playShortAudioList(std::deque<ShortAudio> audioClassList, double volume = 1,
                            std::function<void()> callback = {});

    // Numbered channels. An id without a channel is ignored.

    unsigned createAudioChannel();
    void destroyAudioChannel(unsigned channelID);
    void playAudioChannelID(unsigned channelID, int audioID, double volume = 1, int loops = ENDLESS);
    void playAudioChannelClass(unsigned channelID, SharedSound audioClass, double volume = 1,
                               int loops = ENDLESS);
    void stopAudioChannel(unsigned channelID);
    void setAudioChannelVolume(unsigned channelID, double volume);
    void fadeAudioChannelToVolume(unsigned channelID, double volume, double fadeTime);

    // The long sound.

    /// Ignored if that id is the current one.
    void playLongAudioID(int audioID, double volume = 1, double crossFadeTime = 0, int loops = ENDLESS,
                         bool rememberPosition = false, double startTime = 0);

    /// Without an audio id, these leave the current id as it is.
    void playLongAudioFile(const std::string& audioFile, double volume = 1, double crossFadeTime = 0,
                           int loops = ENDLESS, bool rememberPosition = false, double startTime = 0,
                           int audioID = NO_AUDIO_ID);
    void playLongAudioClass(SharedSound audioClass, double volume = 1, double crossFadeTime = 0,
                            int loops = ENDLESS, bool rememberPosition = false, double startTime = 0,
                            int audioID = NO_AUDIO_ID);
    void playLongAudioSound(SharedSound sound, double volume = 1, double crossFadeTime = 0,
                            int loops = ENDLESS, bool rememberPosition = false, double startTime = 0,
                            int audioID = NO_AUDIO_ID);

    bool isPlayingLongAudio() const { return _isPlayingLongAudio; }

    /// In whole milliseconds.
    unsigned getLongAudioPosition() const;
    void storeLongAudioPosition();

    /// `remove` also takes the track off the list of those that are fading.
    void stopLongAudio(bool remove = true, bool forgetLongAudioID = true);
    void fadeLongAudio(double volume = 1, double fadeTime = 0);
    void fadeOutAndStopLongAudio(double fadeTime = 0);
    void pauseLongAudio();

    /// Plays the current id on from where it was paused, endlessly. A sound without an id stays stopped.
    void resumeLongAudio();

private:
    friend class Audio;

    /// Answers whether any fade moved.
    bool fadeUpdate(double frameTime);

    /// A volume with the track's own factors and the master volume applied.
    double scaled(double volume) const;
    const AudioList& list() const;

    void playNextInList();
    std::shared_ptr<Playback> playListEntry(const ShortAudio& entry);
    AudioChannel* findChannel(unsigned channelID);
    double channelVolume(const AudioChannel& channel, double volume) const;

    double _volume = 1;
    double _dimming = 1;
    double _volumeFactor;
    std::unique_ptr<AudioList> _audioList;

    std::shared_ptr<Playback> _currentShortAudio;
    std::deque<ShortAudio> _shortList;
    double _shortListVolume = 1;
    std::function<void()> _shortListCallback;
    std::shared_ptr<Playback> _shortListPlayback;
    Connection _shortListCompletion;

    unsigned _lastChannelID = 1;
    std::map<unsigned, AudioChannel> _channels;

    int _currentLongAudioID = NO_AUDIO_ID;
    double _currentLongAudioVolume = 1;
    AudioChannel _currentLongChannel;
    AudioChannel _previousLongChannel;
    bool _fadingAndStopping = false;
    bool _isPlayingLongAudio = false;
    bool _longAudioPaused = false;
    std::map<int, unsigned> _rememberedPositions;
};

} // namespace qel
