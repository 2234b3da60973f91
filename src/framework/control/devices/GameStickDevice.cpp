/*
 * Names this pad's controls from a fixed table, which `applyNames` looks up by raw id.
 */
#include "framework/control/devices/GameStickDevice.h"

#include "framework/control/GameInputControlName.h"
#include "framework/control/devices/ControlTable.h"

namespace qel {
namespace {

using Name = GameInputControlName;

// The ids are all different, so the order of the rows does not matter. The directional pad is
// listed as four buttons, not as axes.
constexpr NamedControl CONTROLS[] = {
    {"AXIS_0", Name::STICK_LEFT_X},
    {"AXIS_1", Name::STICK_LEFT_Y},
    {"AXIS_11", Name::STICK_RIGHT_X},
    {"AXIS_14", Name::STICK_RIGHT_Y},
    {"BUTTON_96", Name::BUTTON_A},
    {"BUTTON_97", Name::BUTTON_B},
    {"BUTTON_99", Name::BUTTON_X},
    {"BUTTON_100", Name::BUTTON_Y},
    {"BUTTON_102", Name::LEFT_SHOULDER},
    {"BUTTON_103", Name::RIGHT_SHOULDER},
    {"BUTTON_108", Name::BUTTON_START},
    {"BUTTON_106", Name::STICK_LEFT_BUTTON},
    {"BUTTON_107", Name::STICK_RIGHT_BUTTON},
    {"BUTTON_19", Name::DPAD_UP},
    {"BUTTON_20", Name::DPAD_DOWN},
    {"BUTTON_21", Name::DPAD_LEFT},
    {"BUTTON_22", Name::DPAD_RIGHT},
};

} // namespace

// An id that the pad does not have is skipped; for one it has, "AXIS_11" for instance becomes
// "stickRightX".
void GameStickDevice::mapControls(Pad& device) {
    applyNames(CONTROLS, device);
}

} // namespace qel
