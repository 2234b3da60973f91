#pragma once

#include "platform/core/Signal.h"

#include <atomic>
#include <limits>

namespace qel {

struct PlayOptions {
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    /// Where the first run starts, in milliseconds. Past the end of the sound, that run is empty.
    double startTime = 0;
    /// How many runs follow the first. Each starts from the beginning of the sound, without a gap.
    int repeats = 0;
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// One playing of a sound. It plays on whether or not anyone holds it. What it tells of its progress
/// changes only between frames, when its output is polled.
class Playback {
public:
    struct Progress {
        double position = 0;
        double leftPeak = 0;
        double rightPeak = 0;
        bool inFirstRun = true;
    };

    explicit Playback(const PlayOptions& options)
        : _volume(options.volume), _progress{.position = options.startTime} {}

    /// Dispatched when the last run has ended; never after `stop`.
    Signal<> onComplete;

    /// Milliseconds from the beginning of the sound, whichever run it is in.
    double position() const { return _progress.position; }
    bool inFirstRun() const { return _progress.inFirstRun; }

    /// The loudest recent sample on each side, after volume and pan.
    double leftPeak() const { return _progress.leftPeak; }
    double rightPeak() const { return _progress.rightPeak; }

    /// A volume below 0 is kept as given and heard as silence.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// False once it has been stopped or has completed.
    bool isPlaying() const { return _playing; }
    void stop();

    /// For outputs. Both do nothing once the playback has ended.
    void report(const Progress& progress);
    void complete();

private:
    // The audio thread reads these two.
    std::atomic<double> _volume;
    std::atomic<bool> _playing = true;

    Progress _progress;
};

} // namespace qel
