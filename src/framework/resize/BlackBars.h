#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace qel {

/// Four black bars that cover the window outside the viewport.
class BlackBars : public Sprite {
public:
    BlackBars();

    /// Both rectangles are in pixels and centred on 0.
    void place(const Rect& stageArea, const Rect& viewport);

private:
    std::shared_ptr<Image> _top;
    std::shared_ptr<Image> _bottom;
    std::shared_ptr<Image> _left;
    std::shared_ptr<Image> _right;
};

} // namespace qel
