#pragma once

#include "framework/base/GameBase.h"
#include "platform/core/Lifetime.h"
#include "platform/host/Host.h"
#include "platform/render/GlRenderer.h"

#include <vector>

namespace qel {

/// The start-up of a game that draws on the GPU sprite tree: graphics come up before the game is set up.
class GpuGameBase : public GameBase {
public:
    using GameBase::GameBase;

protected:
    void setupGraphics() override;
    virtual void onGpuRootCreated();
    void setupScreenManager() override;
    void onResize() override;

    /// Tried in this order.
    std::vector<GpuProfile> _gpuProfiles{GpuProfile::ExtendedBaseline, GpuProfile::Baseline,
                                         GpuProfile::ConstrainedBaseline};
    std::shared_ptr<Sprite> _gpuRoot;
    /// Whether the frame rate is shown in a corner. Read when graphics start.
    bool _showGpuStats = false;

private:
    Lifetime _startingGraphics;
};

} // namespace qel
