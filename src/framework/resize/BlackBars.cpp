/*
 * Stretches one shared black pixel into four bars around the viewport, made once by the
 * constructor and moved and scaled anew by each call of place.
 */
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
    for (auto* bar : {&_blackBarTop, &_blackBarBottom, &_blackBarLeft, &_blackBarRight}) {
        *bar = std::make_shared<Image>(pixel);
        addChild(*bar);
    }
}

void BlackBars::place(const Rect& stageArea, const Rect& viewport) {
    const double halfWidth = stageArea.width / 2, halfHeight = stageArea.height / 2;
    setPosition(halfWidth, halfHeight);
    // Bars half the stage thick reach the window's edge from wherever the centred viewport ends:
    // with a stage 1000 wide and a viewport 800 wide, the left bar runs from -900 to -400, past
    // the edge at -500.
    cover(*_blackBarTop, {stageArea.x, viewport.top() - halfHeight, stageArea.width, halfHeight});
    cover(*_blackBarBottom, {stageArea.x, viewport.bottom(), stageArea.width, halfHeight});
    cover(*_blackBarLeft, {viewport.left() - halfWidth, stageArea.y, halfWidth, stageArea.height});
    cover(*_blackBarRight, {viewport.right(), stageArea.y, halfWidth, stageArea.height});
}

} // namespace qel
