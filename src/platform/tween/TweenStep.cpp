/*
 * Builds steps as flat lists of tracks whose starts count from the beginning of the whole, so
 * playing needs no nesting. `serial` and `parallel` both merge through `add` and differ only in
 * the start they pass.
 */
#include "platform/tween/TweenStep.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

double ease(Easing easing, double t) {
    if (easing == Easing::Linear)
        return t;
    // Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

} // namespace

TweenStep TweenStep::value(double from, double to, double seconds, std::function<void(double)> set,
                           Easing easing) {
    TweenStep step = delay(seconds);
    step._tracks.push_back({0, seconds, [=, set = std::move(set)](double progress) {
                                set(std::lerp(from, to, ease(easing, progress)));
                            }});
    return step;
}

TweenStep TweenStep::delay(double seconds) {
    TweenStep step;
    step._duration = seconds;
    return step;
}

TweenStep TweenStep::call(std::function<void()> callback) {
    TweenStep step;
    step._tracks.push_back({0, 0, [callback = std::move(callback)](double) { callback(); }});
    return step;
}

TweenStep TweenStep::serial(std::vector<TweenStep> steps) {
    TweenStep whole;
    // Each step starts where the whole ends so far: pauses of 1 and 2 seconds start at 0 and 1,
    // and the whole lasts 3.
    for (TweenStep& step : steps)
        whole.add(std::move(step), whole._duration);
    return whole;
}

TweenStep TweenStep::parallel(std::vector<TweenStep> steps) {
    TweenStep whole;
    for (TweenStep& step : steps)
        whole.add(std::move(step), 0);
    return whole;
}

void TweenStep::add(TweenStep step, double start) {
    for (Track& track : step._tracks) {
        track.start += start;
        _tracks.push_back(std::move(track));
    }
    _duration = std::max(_duration, start + step._duration);
}

} // namespace qel
