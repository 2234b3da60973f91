#pragma once

#include <cstddef>
#include <string_view>

namespace qel {

class AbstractControlFeature;
class AbstractController;

/// Connects pads to controllers: it names each pad's controls, gives each registered controller one pad,
/// and writes the features bound to a control's name whenever that control changes.
class GameInputControlManager {
public:
    static constexpr int CONTROLLER_UNKNOWN = 0;
    static constexpr int CONTROLLER_GAMESTICK = 1;
    static constexpr int CONTROLLER_XBOX = 2;

    /// With `CONTROLLER_GAMESTICK`, set before `init`, every pad also takes the console pad's names.
    static inline int forceController = CONTROLLER_UNKNOWN;

    static void init();

    /// Puts the controller into the slot and gives it the first pad that is free.
    static void registerController(AbstractController& controller, std::size_t controllerSlot = 0);
    static void unregisterController(AbstractController& controller);
    static void clearControllers();

    /// Binds a name of `GameInputControlName`; ignored if the feature's controller is not registered.
    static void addControl(AbstractControlFeature& feature, std::string_view controlName);
};

} // namespace qel
