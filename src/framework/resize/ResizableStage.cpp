/*
 * Turns the window's size into a scale and a visible rectangle, published in static fields. The
 * constructor computes them once; after that, host resize events run the same two steps,
 * updateScales and placeBlackBars, before listeners are told. The bars are laid out from the
 * rectangles that updateScales has just written, so that order has to stay.
 */
#include "framework/resize/ResizableStage.h"

#include "framework/resize/BlackBars.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <utility>

namespace qel {

namespace {

constexpr double DEBUG_TEXT_MARGIN = 60;

Rect centred(double width, double height) {
    return {-width / 2, -height / 2, width, height};
}

} // namespace

ResizableStage::ResizableStage(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                               bool showBlackBars)
    : _classicRoot(std::make_shared<Sprite>()), _designedWidth(designedWidth),
      _designedHeight(designedHeight), _maxWidth(maxWidth), _maxHeight(maxHeight),
      _blackBarContainer(std::make_shared<BlackBars>()) {
    Host& host = Host::current();
    host.setFullScreen(true);
    host.stage().classicRoot()->addChild(_classicRoot);

    resizableStage = this;
    designedArea = centred(designedWidth, designedHeight);
    // This first computation dispatches no resize and calls no firstResize; both wait for a resize
    // event from the host.
    updateScales();
    placeBlackBars();
    setShowBlackBars(showBlackBars);

    _hostConnections.push_back(host.resize.add([this] { onStageResize(); }));
    _hostConnections.push_back(host.activate.add([this] { onReactivate(); }));
    _hostConnections.push_back(host.deactivate.add([this] { onDeactivate(); }));
}

ResizableStage::~ResizableStage() {
    _classicRoot->removeFromParent();
    // A later object may have taken over the pointer, which must then stay.
    if (resizableStage == this)
        resizableStage = nullptr;
}

bool ResizableStage::fullscreen() const {
    return Host::current().fullScreen();
}

void ResizableStage::setFullscreen(bool fullscreen) {
    Host::current().setFullScreen(fullscreen);
}

bool ResizableStage::showBlackBars() const {
    return _blackBarContainer->visible();
}

void ResizableStage::setShowBlackBars(bool show) {
    _blackBarContainer->setVisible(show);
}

void ResizableStage::onStageResize() {
    // The flag is set before listeners run, so a nested call from one of them does not count as
    // the first.
    const bool isFirst = !std::exchange(_isFirstResizeDone, true);
    updateScales();
    placeBlackBars();
    resize.dispatch();
    if (isFirst)
        firstResize();
}

void ResizableStage::updateScales() {
    // A window can shrink to nothing, but the scale must stay one that can be divided by.
    const double width = std::max(Host::current().stageWidth(), 1);
    const double height = std::max(Host::current().stageHeight(), 1);
    stageArea = centred(width, height);
    stageCentre = {width / 2, height / 2};

    // Designed for 800 by 600 with a maximum width of 1000, a window of 1920 by 1080 has ratio
    // 1.78, above 1.33, so the height decides: scale 1.8. The widest ratio allowed is 1000 / 600 =
    // 1.67, so the viewport stops at 1000 units, or 1800 pixels, and bars are needed.
    const double ratio = width / height;
    if (ratio > _designedRatio) {
        scale = height / _designedHeight;
        _needBlackBars = ratio > _maxWidthRatio;
        viewport = centred(_needBlackBars ? _maxWidth : width / scale, _designedHeight);
    } else if (ratio < _designedRatio) {
        scale = width / _designedWidth;
        _needBlackBars = ratio < _maxHeightRatio;
        viewport = centred(_designedWidth, _needBlackBars ? _maxHeight : height / scale);
    } else {
        scale = height / _designedHeight;
        _needBlackBars = false;
        viewport = designedArea;
    }
    viewportScaled = centred(viewport.width * scale, viewport.height * scale);
}

void ResizableStage::placeBlackBars() {
    _blackBarContainer->place(stageArea, viewportScaled);
    // Need and visibility are separate: the geometry decides whether the bars are in the tree,
    // setShowBlackBars whether they are visible there.
    if (_needBlackBars)
        _classicRoot->addChild(_blackBarContainer);
    else
        _blackBarContainer->removeFromParent();
}

// The field has to exist before the first line is added, or addDebugLine would drop it. Its size
// is taken once, from the current stage area, and a window lower than the margin gives height 0.
void ResizableStage::initDebugText() {
    _debugText =
        std::make_shared<TextField>(stageArea.width, std::max(stageArea.height - DEBUG_TEXT_MARGIN, 0.0));
    _debugText->setTouchable(false);
    _classicRoot->addChild(_debugText);
    addDebugLine("Started Debug Text");
}

void ResizableStage::addDebugLine(std::string_view line) {
    if (!_debugText)
        return;
    _debugText->appendText(concat(line, '\n'));
    _debugText->scrollToEnd();
}

} // namespace qel
