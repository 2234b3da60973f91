/*
 * Links a controller to its features and steps them all at the end of a frame.
 */
#include "framework/control/AbstractController.h"

#include "framework/control/features/AbstractControlFeature.h"

namespace qel {

// Must run before GameInputControlManager::addControl, which finds a feature's slot through this
// back pointer. The features are not owned.
void AbstractController::setFeatures(std::vector<AbstractControlFeature*> features) {
    _features = std::move(features);
    for (AbstractControlFeature* feature : _features)
        feature->controller = this;
}

void AbstractController::reset(double timeDiff, double time) {
    for (AbstractControlFeature* feature : _features) {
        // Comes first, so that update still sees this frame's change flag.
        feature->update(timeDiff, time);
        feature->changed = false;
        if (!enabled)
            feature->reset();
    }
}

} // namespace qel
