#pragma once

#include <functional>
#include <vector>

namespace qel {

enum class Easing { Linear, QuadInOut };

/// What a `Tween` plays: a number that moves, a pause, a call, or several steps in a row or side by side.
/// Times are in seconds.
class TweenStep {
public:
    /// Calls `set` on every frame with a value on the way, and last with exactly `to`.
    static TweenStep value(double from, double to, double seconds, std::function<void(double)> set,
                           Easing easing = Easing::Linear);
    static TweenStep delay(double seconds);
    static TweenStep call(std::function<void()> callback);
    static TweenStep serial(std::vector<TweenStep> steps);
    /// Lasts as long as its longest step.
    static TweenStep parallel(std::vector<TweenStep> steps);

private:
    friend class Tween;

    /// One moving value, placed on the time line of the whole.
    struct Track {
        double start;
        double duration;
        std::function<void(double progress)> apply;
        bool finished = false;
    };

    void add(TweenStep step, double start);

    std::vector<Track> _tracks;
    double _duration = 0;
};

} // namespace qel
