#pragma once

#include "platform/sound/Playback.h"
#include "platform/sound/Sound.h"

#include <memory>

namespace qel {

/// One playback with linear fades. A sound started from an offset finishes that run and then plays from
/// its beginning as often as it would have without the offset.
class AudioChannel {
public:
    /// The list id that a numbered channel is playing, or 0.
    int currentAudioID = 0;

    const SharedSound& sound() const { return _sound; }
    const std::shared_ptr<Playback>& playback() const { return _playback; }
    int loops() const { return _loops; }

    /// Whether this is still the single run from a start offset.
    bool inFirstPlay() const;

    /// Milliseconds into the sound; 0 without a playback.
    double position() const;

    /// Leaves an earlier playback running, and a fade too.
    void play(SharedSound sound, double volume, int loops, double startTime = 0);

    /// The stopped playback is kept, with its position.
    void stop();

    double volume() const { return _volume; }

    /// During a fade this aims the fade at the value instead.
    void setVolume(double volume);

    /// A time of 0 leaves the channel with no fade, at the volume it has.
    void fadeToVolume(double newVolume, double fadeTime);
    bool isFading() const { return _fadeTimeLeft > 0; }

    /// Answers whether a fade moved. The last step is a whole one, so it may pass the target.
    bool fadeUpdate(double frameTime);

    /// Takes over the other channel's playback at its present volume.
    void transferFrom(const AudioChannel& other);

private:
    SharedSound _sound;
    std::shared_ptr<Playback> _playback;
    double _volume = 0;
    double _volumeSpeed = 0;
    int _loops = 0;
    double _fadeTimeLeft = 0;
    bool _startedFromOffset = false;
};

} // namespace qel
