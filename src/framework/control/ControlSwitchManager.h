#pragma once

#include "framework/control/features/ControlFeatureDisplay.h"

#include <string>

namespace qel {

class MoktoPlayer;

/// Knows what the player is playing with: keyboard, plain pad or Xbox pad, and perhaps the mouse. It keeps
/// the glyphs on screen and the cursor in step with that, and swallows the first input after a change of
/// device, so that picking one up never also acts in the game.
class ControlSwitchManager {
public:
    static constexpr const char* TYPE_KEYBOARD = "kb";
    static constexpr const char* TYPE_PAD_PLAIN = "gs";
    static constexpr const char* TYPE_PAD_XBOX = "xb";

    static inline std::string controlType = TYPE_PAD_XBOX;
    static inline bool useXBoxForGameInput = true;
    /// Whether pointer input may make the mouse the active control.
    static inline bool mouseEnabled = false;

    static bool mouseActive();
    static void initMouse();

    /// Both answer true if the input only switched the device and must not reach the features.
    static bool onUseKeyboard();
    static bool onUseGameInput();

    /// Keeps the glyph clip at `path` on the frame of `display` for the control type. The display is known
    /// by its address and must outlive the registration; remove it before the player goes.
    static void addMokto(MoktoPlayer& player, const std::string& path, const ControlFeatureDisplay& display);
    static void removeMokto(MoktoPlayer& player, const std::string& path,
                            const ControlFeatureDisplay& display);

    /// Once a frame, after the screen's own logic.
    static void update();
};

} // namespace qel
