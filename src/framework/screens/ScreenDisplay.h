#pragma once

#include <memory>

namespace qel {

class Sprite;

/// The layers that screens draw into: back, view and fore in each of the two display trees.
class ScreenDisplay {
public:
    ScreenDisplay();
    ScreenDisplay(const ScreenDisplay&) = delete;
    ScreenDisplay& operator=(const ScreenDisplay&) = delete;
    ~ScreenDisplay();

    /// Drawn over the GPU tree. The loading graphic goes into its fore layer.
    const std::shared_ptr<Sprite> classicContainer;
    const std::shared_ptr<Sprite> classicBack;
    const std::shared_ptr<Sprite> classicView;
    const std::shared_ptr<Sprite> classicFore;

    /// A screen's picture goes into the view layer.
    const std::shared_ptr<Sprite> gpuContainer;
    const std::shared_ptr<Sprite> gpuBack;
    const std::shared_ptr<Sprite> gpuView;
    const std::shared_ptr<Sprite> gpuFore;

    /// Empties all six layers.
    void clear();
};

} // namespace qel
