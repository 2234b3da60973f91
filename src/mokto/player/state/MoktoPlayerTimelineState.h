#pragma once

#include "mokto/data/MoktoLayer.h"
#include "mokto/player/state/MoktoPooledState.h"

#include <functional>
#include <map>
#include <string>

namespace qel {

/// The playhead of one timeline instance.
struct MoktoPlayerTimelineState final : MoktoPooledState<MoktoPlayerTimelineState> {
    static constexpr int TYPE = MoktoLayer::TIMELINE;

    // After the last frame: go on at frame 1; stop at frame 1; stop on the last.
    static constexpr int LOOPING_LOOP = 1;
    static constexpr int LOOPING_RESET = 2;
    static constexpr int LOOPING_NONE = 3;

    using FrameListener = std::function<void(const std::string& path)>;
    using CompleteListener = std::function<void()>;

    static inline double defaultFrameLength = 1000.0 / 30;

    int currentFrame = 1;
    int totalFrames = 1;
    bool isPlaying = true;
    int loopingType = LOOPING_LOOP;
    /// Milliseconds gathered towards the next frame, and the milliseconds that a frame takes.
    double accumulator = 0;
    double frameLength = defaultFrameLength;
    /// The label of the last label goto, if there has been one. Not an optional, so that it keeps its
    /// storage from one user to the next.
    std::string currentFrameLabel;
    bool hasFrameLabel = false;
    CompleteListener completeListener;
    std::map<int, FrameListener> frameListeners;

    MoktoPlayerTimelineState() = default;

    /// A timeline of one frame never starts to play.
    void setPlaying(bool playing) { isPlaying = playing && totalFrames > 1; }

    /// Moves on one frame, and answers whether that passed the last.
    bool advance() {
        if (++currentFrame <= totalFrames)
            return false;
        currentFrame = loopingType == LOOPING_NONE ? totalFrames : 1;
        if (loopingType == LOOPING_RESET || loopingType == LOOPING_NONE)
            isPlaying = false;
        return true;
    }

private:
    friend MoktoPooledState;

    void prepare() { frameLength = defaultFrameLength; }

    void reset() {
        resetSettings();
        loopingType = LOOPING_LOOP;
        accumulator = 0;
        hasFrameLabel = false;
        completeListener = nullptr;
        frameListeners.clear();
    }
};

} // namespace qel
