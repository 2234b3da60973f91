#pragma once

#include "framework/audio/AudioTrack.h"

#include <memory>
#include <string>
#include <vector>

namespace qel {

/// The hub of all sound: the master volume, the four tracks, and the stepping of their fades.
class Audio {
    // Declared before the tracks so that it outlives them: each takes itself off the list as it goes.
    static inline std::vector<AudioTrack*> _fadingTracks;

public:
    Audio() = delete;

    /// A factor in every volume, read whenever one is worked out.
    static inline double masterVolume = 1;

    /// Made by the game class at start-up.
    static inline std::unique_ptr<AudioTrack> music;
    static inline std::unique_ptr<AudioTrack> speech;
    static inline std::unique_ptr<AudioTrack> ambient;
    static inline std::unique_ptr<AudioTrack> sfx;

    /// Advances the fades by a frame's length in seconds.
    static void update(double frameTime = 1.0 / 30);

    /// Null if the asset is missing.
    static SharedSound loadSound(const std::string& id);

private:
    friend class AudioTrack;

    static void addFadingTrack(AudioTrack& track);
    static void removeFadingTrack(AudioTrack& track);
};

} // namespace qel
