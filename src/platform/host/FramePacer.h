#pragma once

namespace qel {

/// Keeps the frame event at a steady rate by the clock alone, so that the game runs at one speed on every
/// display. The host runs the frames that are due, draws once, and sleeps when none is. Times are in
/// milliseconds.
class FramePacer {
public:
    /// The most frames run for one drawing. Time lost beyond that is let go rather than raced through.
    static constexpr int MAX_FRAMES_PER_DRAWING = 6;

    FramePacer(int frameRate, double start) : _period(1000.0 / frameRate), _nextFrame(start) {}

    /// How many frames to run now; they count as run.
    int takeDueFrames(double now);
    double nextFrameTime() const { return _nextFrame; }

private:
    double _period;
    double _nextFrame;
};

} // namespace qel
