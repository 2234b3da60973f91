/*
 * Builds two display trees, each a container with a back, a view and a fore sprite added in that
 * order, and detaches both containers at the end.
 */
#include "framework/screens/ScreenDisplay.h"

#include "platform/display/Sprite.h"

namespace qel {

namespace {

std::shared_ptr<Sprite> addLayer(Sprite& container) {
    auto layer = std::make_shared<Sprite>();
    container.addChild(layer);
    return layer;
}

} // namespace

// Members are initialised in the order of their declaration, so each container has to be declared
// before the layers that addLayer attaches to it.
ScreenDisplay::ScreenDisplay()
    : classicContainer(std::make_shared<Sprite>()), classicBack(addLayer(*classicContainer)),
      classicView(addLayer(*classicContainer)), classicFore(addLayer(*classicContainer)),
      gpuContainer(std::make_shared<Sprite>()), gpuBack(addLayer(*gpuContainer)),
      gpuView(addLayer(*gpuContainer)), gpuFore(addLayer(*gpuContainer)) {}

ScreenDisplay::~ScreenDisplay() {
    classicContainer->removeFromParent();
    gpuContainer->removeFromParent();
}

void ScreenDisplay::clear() {
    for (const auto& layer : {classicBack, classicView, classicFore, gpuBack, gpuView, gpuFore})
        layer->removeChildren();
}

} // namespace qel
