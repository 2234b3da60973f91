#pragma once

#include "platform/display/Sprite.h"

namespace qel {

/// A clip of the classic tree: a sprite that shows one of its frames at a time, chosen by number (from 1)
/// or by label. It does not play by itself.
class FrameClip : public Sprite {
public:
    /// Appends a frame; the first one shows at once. A null picture makes an empty frame.
    void addFrame(std::shared_ptr<DisplayObject> picture, std::string label = {});

    int totalFrames() const { return static_cast<int>(_frames.size()); }

    /// 0 and the empty label while there are no frames.
    int currentFrame() const { return _currentFrame; }
    std::string_view currentLabel() const;

    /// A number out of range shows the nearest frame.
    void gotoAndStop(int frame);

    /// Throws `Error` for a label that no frame has.
    void gotoAndStop(std::string_view label);

private:
    struct Frame {
        std::shared_ptr<DisplayObject> picture;
        std::string label;
    };

    std::vector<Frame> _frames;
    int _currentFrame = 0;
};

} // namespace qel
