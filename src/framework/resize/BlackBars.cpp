#include "framework/resize/BlackBars.h"

namespace qel {

namespace {

/// The image is one pixel, so its scale is its size.
void cover(Image& bar, const Rect& area) {
    bar.setPosition(area.x, area.y);
    bar.setScale(area.width, area.height);
}

} // namespace

BlackBars::BlackBars() {
    const auto pixel = Texture::fromColour(1, 1, Colour::rgb(0x000000));
    for (auto* bar : {&_top, &_bottom, &_left, &_right}) {
        *bar = std::make_shared<Image>(pixel);
        addChild(*bar);
    }
}

void BlackBars::place(const Rect& stageArea, const Rect& viewport) {
    const double halfWidth = stageArea.width / 2, halfHeight = stageArea.height / 2;
    setPosition(halfWidth, halfHeight);
    cover(*_top, {stageArea.x, viewport.top() - halfHeight, stageArea.width, halfHeight});
    cover(*_bottom, {stageArea.x, viewport.bottom(), stageArea.width, halfHeight});
    cover(*_left, {viewport.left() - halfWidth, stageArea.y, halfWidth, stageArea.height});
    cover(*_right, {viewport.right(), stageArea.y, halfWidth, stageArea.height});
}

} // namespace qel
