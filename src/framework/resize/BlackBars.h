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
    std::shared_ptr<Image> _blackBarTop;
    std::shared_ptr<Image> _blackBarBottom;
    std::shared_ptr<Image> _blackBarLeft;
    std::shared_ptr<Image> _blackBarRight;
};

} // namespace qel
