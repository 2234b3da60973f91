/*
 * Holds a shared vocabulary of control names as compile-time strings, so that tables and bindings
 * can refer to a control without its raw id. A device class such as `GameStickDevice` pairs raw
 * ids with these constants, and `applyNames` writes them into the pad's controls. Similar controls
 * can have differently spelled names here, so a binding has to use the very constant that the
 * pad's table assigns.
 */
#pragma once

#include <string_view>

namespace qel {

class Pad;
// An enum class declared without a base has `int` beneath it, so `initialize` can take it by value
// here. The full definition must keep that type, or the two declarations conflict.
enum class HostKind;

/// The names by which a game binds a pad's controls. Which raw control bears which name depends on the
/// model of pad and on the kind of host.
class GameInputControlName final {
public:
    // Each view points at a string literal, which lives as long as the program, so a copy of the
    // view can be kept without copying the text.
    static constexpr std::string_view DPAD_UP = "dpadUp";
    static constexpr std::string_view DPAD_DOWN = "dpadDown";
    static constexpr std::string_view DPAD_LEFT = "dpadLeft";
    static constexpr std::string_view DPAD_RIGHT = "dpadRight";
    static constexpr std::string_view BUTTON_O = "buttonO";
    static constexpr std::string_view BUTTON_A = "buttonA";
    static constexpr std::string_view BUTTON_U = "buttonU";
    static constexpr std::string_view BUTTON_Y = "buttonY";
    static constexpr std::string_view TRIGGER_TOP_LEFT = "triggerTopLeft";
    static constexpr std::string_view TRIGGER_TOP_RIGHT = "triggerTopRight";
    static constexpr std::string_view TRIGGER_BOTTOM_LEFT = "triggerBottomLeft";
    static constexpr std::string_view TRIGGER_BOTTOM_RIGHT = "triggerBottomRight";
    static constexpr std::string_view JOYSTICK_LEFT = "joystickLeft";
    static constexpr std::string_view JOYSTICK_RIGHT = "joystickRight";
    static constexpr std::string_view JOYSTICK_LEFT_X = "joystickLeftX";
    static constexpr std::string_view JOYSTICK_LEFT_Y = "joystickLeftY";
    static constexpr std::string_view JOYSTICK_LEFT_TRIGGER = "joystickLeftTrigger";
    static constexpr std::string_view JOYSTICK_RIGHT_X = "joystickRightX";
    static constexpr std::string_view JOYSTICK_RIGHT_Y = "joystickRightY";
    static constexpr std::string_view JOYSTICK_RIGHT_TRIGGER = "joystickRightTrigger";
    static constexpr std::string_view JOYSTICK_GENERIC = "joystickGeneric";
    // "dpadUp" is the beginning of this string, as "joystickLeft" is of "joystickLeftX", so names
    // must be compared whole and not by prefix.
    static constexpr std::string_view DPAD_UP_DOWN = "dpadUpDown";
    static constexpr std::string_view DPAD_LEFT_RIGHT = "dpadLeftRight";
    static constexpr std::string_view BUTTON_START = "buttonStart";
    static constexpr std::string_view BUTTON_B = "buttonB";
    static constexpr std::string_view BUTTON_X = "buttonX";
    // Several controls of one pad can bear this name at once, so it does not identify a control.
    static constexpr std::string_view UNKNOWN = "unknown";
    // "stickLeftX" and "joystickLeftX" are different names. `GameStickDevice` assigns the `STICK_`
    // ones to its axes and none of the `JOYSTICK_` ones.
    static constexpr std::string_view STICK_LEFT_X = "stickLeftX";
    static constexpr std::string_view STICK_LEFT_Y = "stickLeftY";
    static constexpr std::string_view STICK_RIGHT_X = "stickRightX";
    static constexpr std::string_view STICK_RIGHT_Y = "stickRightY";
    static constexpr std::string_view STICK_LEFT_BUTTON = "stickLeftButton";
    static constexpr std::string_view STICK_RIGHT_BUTTON = "stickRightButton";
    static constexpr std::string_view LEFT_TRIGGER = "leftTrigger";
    static constexpr std::string_view RIGHT_TRIGGER = "rightTrigger";
    static constexpr std::string_view LEFT_SHOULDER = "leftShoulder";
    static constexpr std::string_view RIGHT_SHOULDER = "rightShoulder";
    static constexpr std::string_view BUTTON_BACK = "buttonBack";
    static constexpr std::string_view BUTTON_HOME = "buttonHome";

    /// Names the pad's controls; those of a model that is not known here all become `UNKNOWN`.
    static void initialize(Pad& device, HostKind host);
};

} // namespace qel
