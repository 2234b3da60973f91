/*
 * Puts the start of graphics between the base class's start-up and setupGame, and keeps a GPU
 * container fitted alongside the classic one.
 */
#include "framework/base/GpuGameBase.h"

#include "framework/base/GpuStats.h"
#include "platform/display/Stage.h"

namespace qel {

// Does not call the base method, which would run setupGame at once, before there is a GPU root to
// add to.
void GpuGameBase::setupGraphics() {
    if (_showGpuStats)
        _classicRoot->addChild(std::make_shared<GpuStats>());
    Host::current().startGraphics(_gpuProfiles, _startingGraphics.guard([this] { onGpuRootCreated(); }));
}

void GpuGameBase::onGpuRootCreated() {
    _gpuRoot = Host::current().stage().gpuRoot();
    setupGame();
}

void GpuGameBase::setupScreenManager() {
    // Goes first because it makes _screenManager. It also calls onResize, so gpuContainer is
    // fitted before it joins the root.
    GameBase::setupScreenManager();
    _gpuRoot->addChild(_screenManager->display.gpuContainer);
}

void GpuGameBase::onResize() {
    GameBase::onResize();
    fitToStage(*_screenManager->display.gpuContainer);
}

} // namespace qel
