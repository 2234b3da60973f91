/*
 * Merges direction keys and stick into one vector, axis by axis, so a key held for one axis leaves
 * the stick in charge of the other.
 */
#include "game/town/ghosts/Steering.h"

#include "game/QelController.h"

namespace qel {

Vector2D readSteering() {
    const QelController& controller = QelController::controller;
    // Held keys are ignored unless `directionsDuringGameplay` is set.
    const auto held = [&](const BinaryControlFeature& direction) {
        return direction.on && controller.directionsDuringGameplay;
    };
    return {held(controller.right)  ? 1
            : held(controller.left) ? -1
                                    : controller.moveX.value(),
            held(controller.up)     ? -1
            : held(controller.down) ? 1
                                    : -controller.moveY.value()};
}

} // namespace qel
