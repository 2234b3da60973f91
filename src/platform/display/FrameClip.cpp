/*
 * Keeps one picture from a list of frames attached as the sprite's back child. Each change of
 * frame goes through the numeric gotoAndStop, and `_currentFrame` is 0 only until the first frame
 * is added.
 */
#include "platform/display/FrameClip.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

void FrameClip::addFrame(std::shared_ptr<DisplayObject> picture, std::string label) {
    _frames.push_back({std::move(picture), std::move(label)});
    if (_currentFrame == 0)
        gotoAndStop(1);
}

std::string_view FrameClip::currentLabel() const {
    return _currentFrame > 0 ? _frames[_currentFrame - 1].label : std::string_view();
}

void FrameClip::gotoAndStop(int frame) {
    if (_frames.empty())
        return;
    // Done while `_currentFrame` still names the old frame, or its picture would stay on show.
    if (_currentFrame > 0 && _frames[_currentFrame - 1].picture)
        removeChild(*_frames[_currentFrame - 1].picture);
    _currentFrame = std::clamp(frame, 1, totalFrames());
    if (const auto& picture = _frames[_currentFrame - 1].picture)
        addChildAt(picture, 0);
}

void FrameClip::gotoAndStop(std::string_view label) {
    // The first of equal labels wins; index 2 is frame 3.
    const auto found = std::ranges::find(_frames, label, &Frame::label);
    if (found == _frames.end())
        throw Error(concat("[FrameClip.gotoAndStop] No frame is labelled \"", label, "\""));
    gotoAndStop(static_cast<int>(found - _frames.begin()) + 1);
}

} // namespace qel
