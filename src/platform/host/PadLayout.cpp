#include "platform/host/PadLayout.h"

namespace qel {

// clang-format off
PadLayout PadLayout::desktop() {
    return {HostKind::Windows, "Xbox 360 Controller (XInput STANDARD GAMEPAD)", 1, {
        "AXIS_0", "AXIS_1", "AXIS_2", "AXIS_3",             // sticks
        "BUTTON_10", "BUTTON_11",                           // triggers
        "BUTTON_4", "BUTTON_5", "BUTTON_6", "BUTTON_7",     // A, B, X, Y
        "BUTTON_8", "BUTTON_9",                             // shoulders
        "BUTTON_12", "BUTTON_13",                           // back, start
        "BUTTON_14", "BUTTON_15",                           // stick clicks
        "BUTTON_16", "BUTTON_17", "BUTTON_18", "BUTTON_19", // up, down, left, right
    }};
}

PadLayout PadLayout::console() {
    return {HostKind::Android, "GameStick Controller", -1, {
        "AXIS_0", "AXIS_1", "AXIS_11", "AXIS_14",            // sticks
        "BUTTON_104", "BUTTON_105",                          // triggers
        "BUTTON_96", "BUTTON_97", "BUTTON_99", "BUTTON_100", // A, B, X, Y
        "BUTTON_102", "BUTTON_103",                          // shoulders
        "BUTTON_109", "BUTTON_108",                          // back, start
        "BUTTON_106", "BUTTON_107",                          // stick clicks
        "BUTTON_19", "BUTTON_20", "BUTTON_21", "BUTTON_22",  // up, down, left, right
    }};
}
// clang-format on

} // namespace qel
