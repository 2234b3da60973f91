#pragma once

#include <functional>
#include <string_view>

namespace qel {

class AbstractControlFeature;
class AbstractController;

/// Turns the host's key events into calls of press listeners and into the features bound to the keys.
/// A held key's auto-repeat marks its features changed again, and so reads as a new press.
class KeyboardControlManager {
public:
    /// Answers true to keep the press from later listeners and from the features.
    using PressListener = std::function<bool()>;
    using ListenerId = int;

    static void init();

    /// Listens to single presses of a key, or else to its double presses or its auto-repeats.
    static ListenerId registerKeyPress(std::string_view key, PressListener listener, bool doublePress = false,
                                       bool holdRepeat = false);
    static void unregisterKeyPress(ListenerId listener);
    static void clearKeyPresses();

    /// Starts the controller with no keys; needed before any is bound to its features.
    static void registerController(AbstractController& controller);
    static void unregisterController(AbstractController& controller);
    static void clearControllers();

    /// An analogue feature stands at `analogueValue` while the key is down. An unknown key binds nothing.
    static void addKey(AbstractControlFeature& feature, std::string_view keyName, double analogueValue = 0);
    static void addKeyCode(AbstractControlFeature& feature, int keyCode, double analogueValue = 0);

    /// 0 for an unknown name. Case does not matter.
    static int getKeyCode(std::string_view key);
};

} // namespace qel
