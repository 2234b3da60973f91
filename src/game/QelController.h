#pragma once

#include "framework/control/AbstractController.h"
#include "framework/control/features/AnalogueControlFeature.h"
#include "framework/control/features/BinaryControlFeature.h"

namespace qel {

/// The game's one control set. Several features share a key or button, and each reader takes the one that
/// fits: the same press is `next` on a menu and `possess` in the town. Consuming one leaves the other.
class QelController final : public AbstractController {
public:
    static QelController controller;

    /// Registers with the keyboard manager and binds the keys; `start` gets one only with `cheats`.
    void bindKeys(bool cheats);
    /// Registers with the game-controller manager, in slot 0, and binds the pad's controls.
    void bindPad();

    /// Whether the four directions steer in the town, beside the stick.
    bool directionsDuringGameplay = true;

    BinaryControlFeature left;
    BinaryControlFeature right;
    BinaryControlFeature up;
    BinaryControlFeature down;
    AnalogueControlFeature moveX;
    AnalogueControlFeature moveY;
    BinaryControlFeature possess;
    BinaryControlFeature action1;
    BinaryControlFeature action2;
    BinaryControlFeature action3;
    BinaryControlFeature next;
    BinaryControlFeature back;
    BinaryControlFeature options;
    BinaryControlFeature achievs;
    BinaryControlFeature start;
    BinaryControlFeature quit;

private:
    QelController();
};

} // namespace qel
