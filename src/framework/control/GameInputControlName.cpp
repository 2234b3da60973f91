/*
 * Gives the controls of a pad common names, so that features can be bound without knowing the
 * model. The host and the device name pick a row of MODELS, and the row's table turns raw IDs such
 * as BUTTON_4 into names. The same raw ID means different things on different hosts and pads,
 * which is why there is one table per layout. Controls left as UNKNOWN are dropped later by
 * GameInputControlManager, so a pad without a row does nothing unless something else names its
 * controls.
 */
#include "framework/control/GameInputControlName.h"

#include "framework/control/devices/ControlTable.h"
#include "platform/host/PadLayout.h"

#include <algorithm>

namespace qel {
namespace {

using Name = GameInputControlName;

// Lists the lower triggers twice, as axes 17 and 18 and as buttons 104 and 105, each under a name
// of its own. Both Android tables use the JOYSTICK_ and TRIGGER_ names where the tables for other
// hosts use STICK_, SHOULDER and LEFT_TRIGGER or RIGHT_TRIGGER.
constexpr NamedControl OUYA_ANDROID[] = {
    {"BUTTON_97", Name::BUTTON_A},
    {"BUTTON_100", Name::BUTTON_Y},
    {"BUTTON_19", Name::DPAD_UP},
    {"BUTTON_20", Name::DPAD_DOWN},
    {"BUTTON_21", Name::DPAD_LEFT},
    {"BUTTON_22", Name::DPAD_RIGHT},
    {"AXIS_0", Name::JOYSTICK_LEFT_X},
    {"AXIS_1", Name::JOYSTICK_LEFT_Y},
    {"AXIS_17", Name::JOYSTICK_LEFT_TRIGGER},
    {"AXIS_11", Name::JOYSTICK_RIGHT_X},
    {"AXIS_14", Name::JOYSTICK_RIGHT_Y},
    {"AXIS_18", Name::JOYSTICK_RIGHT_TRIGGER},
    {"AXIS_32", Name::JOYSTICK_GENERIC},
    {"BUTTON_96", Name::BUTTON_O},
    {"BUTTON_99", Name::BUTTON_U},
    {"BUTTON_102", Name::TRIGGER_TOP_LEFT},
    {"BUTTON_103", Name::TRIGGER_TOP_RIGHT},
    {"BUTTON_104", Name::TRIGGER_BOTTOM_LEFT},
    {"BUTTON_105", Name::TRIGGER_BOTTOM_RIGHT},
    {"BUTTON_106", Name::JOYSTICK_LEFT},
    {"BUTTON_107", Name::JOYSTICK_RIGHT},
};

// Shares its stick axes with the table above but not its buttons: BUTTON_97 is B here and A there.
// The d-pad comes as two axes, so it has one name for up and down and one for left and right
// instead of four.
constexpr NamedControl XBOX_ANDROID[] = {
    {"BUTTON_96", Name::BUTTON_A},
    {"BUTTON_97", Name::BUTTON_B},
    {"BUTTON_99", Name::BUTTON_X},
    {"BUTTON_100", Name::BUTTON_Y},
    {"BUTTON_108", Name::BUTTON_START},
    {"AXIS_0", Name::JOYSTICK_LEFT_X},
    {"AXIS_1", Name::JOYSTICK_LEFT_Y},
    {"AXIS_17", Name::JOYSTICK_LEFT_TRIGGER},
    {"AXIS_11", Name::JOYSTICK_RIGHT_X},
    {"AXIS_14", Name::JOYSTICK_RIGHT_Y},
    {"AXIS_18", Name::JOYSTICK_RIGHT_TRIGGER},
    {"AXIS_16", Name::DPAD_UP_DOWN},
    {"AXIS_15", Name::DPAD_LEFT_RIGHT},
    {"BUTTON_102", Name::TRIGGER_TOP_LEFT},
    {"BUTTON_103", Name::TRIGGER_TOP_RIGHT},
    {"BUTTON_106", Name::JOYSTICK_LEFT},
    {"BUTTON_107", Name::JOYSTICK_RIGHT},
};

// Serves three rows of MODELS: the XInput pad on Windows and in the browser plugin, and the
// RumblePad in the browser plugin. The triggers are buttons here, and the right stick is on axes 2
// and 3.
constexpr NamedControl STANDARD[] = {
    {"AXIS_0", Name::STICK_LEFT_X},         {"AXIS_1", Name::STICK_LEFT_Y},
    {"AXIS_2", Name::STICK_RIGHT_X},        {"AXIS_3", Name::STICK_RIGHT_Y},
    {"BUTTON_10", Name::LEFT_TRIGGER},      {"BUTTON_11", Name::RIGHT_TRIGGER},
    {"BUTTON_4", Name::BUTTON_A},           {"BUTTON_5", Name::BUTTON_B},
    {"BUTTON_6", Name::BUTTON_X},           {"BUTTON_7", Name::BUTTON_Y},
    {"BUTTON_8", Name::LEFT_SHOULDER},      {"BUTTON_9", Name::RIGHT_SHOULDER},
    {"BUTTON_12", Name::BUTTON_BACK},       {"BUTTON_13", Name::BUTTON_START},
    {"BUTTON_14", Name::STICK_LEFT_BUTTON}, {"BUTTON_15", Name::STICK_RIGHT_BUTTON},
    {"BUTTON_16", Name::DPAD_UP},           {"BUTTON_17", Name::DPAD_DOWN},
    {"BUTTON_18", Name::DPAD_LEFT},         {"BUTTON_19", Name::DPAD_RIGHT},
};

// The sticks match STANDARD but the buttons do not: 4 to 7 are the d-pad here and the face buttons
// there. The face buttons run X, A, B, Y from 8 to 11.
constexpr NamedControl RUMBLEPAD_WINDOWS[] = {
    {"AXIS_0", Name::STICK_LEFT_X},
    {"AXIS_1", Name::STICK_LEFT_Y},
    {"AXIS_2", Name::STICK_RIGHT_X},
    {"AXIS_3", Name::STICK_RIGHT_Y},
    {"BUTTON_14", Name::LEFT_TRIGGER},
    {"BUTTON_15", Name::RIGHT_TRIGGER},
    {"BUTTON_9", Name::BUTTON_A},
    {"BUTTON_10", Name::BUTTON_B},
    {"BUTTON_8", Name::BUTTON_X},
    {"BUTTON_11", Name::BUTTON_Y},
    {"BUTTON_12", Name::LEFT_SHOULDER},
    {"BUTTON_13", Name::RIGHT_SHOULDER},
    {"BUTTON_16", Name::BUTTON_BACK},
    {"BUTTON_17", Name::BUTTON_START},
    {"BUTTON_18", Name::STICK_LEFT_BUTTON},
    {"BUTTON_19", Name::STICK_RIGHT_BUTTON},
    {"BUTTON_4", Name::DPAD_UP},
    {"BUTTON_5", Name::DPAD_DOWN},
    {"BUTTON_6", Name::DPAD_LEFT},
    {"BUTTON_7", Name::DPAD_RIGHT},
};

// The triggers are axes 2 and 5, which moves the right stick to 3 and 4. Three Mac device names
// share this table.
constexpr NamedControl XBOX_MAC[] = {
    {"AXIS_0", Name::STICK_LEFT_X},          {"AXIS_1", Name::STICK_LEFT_Y},
    {"AXIS_3", Name::STICK_RIGHT_X},         {"AXIS_4", Name::STICK_RIGHT_Y},
    {"AXIS_2", Name::LEFT_TRIGGER},          {"AXIS_5", Name::RIGHT_TRIGGER},
    {"BUTTON_17", Name::BUTTON_A},           {"BUTTON_18", Name::BUTTON_B},
    {"BUTTON_19", Name::BUTTON_X},           {"BUTTON_20", Name::BUTTON_Y},
    {"BUTTON_14", Name::LEFT_SHOULDER},      {"BUTTON_15", Name::RIGHT_SHOULDER},
    {"BUTTON_11", Name::BUTTON_BACK},        {"BUTTON_10", Name::BUTTON_START},
    {"BUTTON_16", Name::BUTTON_HOME},        {"BUTTON_12", Name::STICK_LEFT_BUTTON},
    {"BUTTON_13", Name::STICK_RIGHT_BUTTON}, {"BUTTON_6", Name::DPAD_UP},
    {"BUTTON_7", Name::DPAD_DOWN},           {"BUTTON_8", Name::DPAD_LEFT},
    {"BUTTON_9", Name::DPAD_RIGHT},
};

// The axes are those of XBOX_MAC, but two groups of buttons change places: 6 to 9 are the face
// buttons here and the d-pad there, and 17 to 20 the other way round.
constexpr NamedControl XBOX_BROWSER[] = {
    {"AXIS_0", Name::STICK_LEFT_X},
    {"AXIS_1", Name::STICK_LEFT_Y},
    {"AXIS_3", Name::STICK_RIGHT_X},
    {"AXIS_4", Name::STICK_RIGHT_Y},
    {"AXIS_2", Name::LEFT_TRIGGER},
    {"AXIS_5", Name::RIGHT_TRIGGER},
    {"BUTTON_6", Name::BUTTON_A},
    {"BUTTON_7", Name::BUTTON_B},
    {"BUTTON_8", Name::BUTTON_X},
    {"BUTTON_9", Name::BUTTON_Y},
    {"BUTTON_10", Name::LEFT_SHOULDER},
    {"BUTTON_11", Name::RIGHT_SHOULDER},
    {"BUTTON_15", Name::BUTTON_BACK},
    {"BUTTON_14", Name::BUTTON_START},
    {"BUTTON_16", Name::BUTTON_HOME},
    {"BUTTON_12", Name::STICK_LEFT_BUTTON},
    {"BUTTON_13", Name::STICK_RIGHT_BUTTON},
    {"BUTTON_17", Name::DPAD_UP},
    {"BUTTON_18", Name::DPAD_DOWN},
    {"BUTTON_19", Name::DPAD_LEFT},
    {"BUTTON_20", Name::DPAD_RIGHT},
};

// The layout of RUMBLEPAD_WINDOWS with every number one higher, for axes and buttons alike: A is
// BUTTON_10 here and BUTTON_9 there.
constexpr NamedControl RUMBLEPAD_MAC[] = {
    {"AXIS_1", Name::STICK_LEFT_X},
    {"AXIS_2", Name::STICK_LEFT_Y},
    {"AXIS_3", Name::STICK_RIGHT_X},
    {"AXIS_4", Name::STICK_RIGHT_Y},
    {"BUTTON_15", Name::LEFT_TRIGGER},
    {"BUTTON_16", Name::RIGHT_TRIGGER},
    {"BUTTON_10", Name::BUTTON_A},
    {"BUTTON_11", Name::BUTTON_B},
    {"BUTTON_9", Name::BUTTON_X},
    {"BUTTON_12", Name::BUTTON_Y},
    {"BUTTON_13", Name::LEFT_SHOULDER},
    {"BUTTON_14", Name::RIGHT_SHOULDER},
    {"BUTTON_17", Name::BUTTON_BACK},
    {"BUTTON_18", Name::BUTTON_START},
    {"BUTTON_19", Name::STICK_LEFT_BUTTON},
    {"BUTTON_20", Name::STICK_RIGHT_BUTTON},
    {"BUTTON_5", Name::DPAD_UP},
    {"BUTTON_6", Name::DPAD_DOWN},
    {"BUTTON_7", Name::DPAD_LEFT},
    {"BUTTON_8", Name::DPAD_RIGHT},
};

// Whole needs the exact device name; Contains accepts a longer name with the text anywhere in it.
enum class Match { Whole, Contains };

// A known kind of pad on one host. The same pad needs a row for each host, since the host decides
// both the device name and the numbering.
struct Model {
    HostKind host;
    Match match;
    std::string_view deviceName;
    ControlTable controls;
};

/// The first row that fits holds.
constexpr Model MODELS[] = {
    {HostKind::Android, Match::Whole, "OUYA Game Controller", OUYA_ANDROID},
    {HostKind::Android, Match::Whole, "Microsoft X-Box 360 pad", XBOX_ANDROID},
    {HostKind::Windows, Match::Whole, "Xbox 360 Controller (XInput STANDARD GAMEPAD)", STANDARD},
    {HostKind::Windows, Match::Whole, "Logitech Cordless RumblePad 2 USB", RUMBLEPAD_WINDOWS},
    {HostKind::Mac, Match::Whole, "Gamepad for Xbox 360", XBOX_MAC},
    {HostKind::Mac, Match::Whole, "Wireless 360 Controller", XBOX_MAC},
    {HostKind::Mac, Match::Whole, "Controller", XBOX_MAC},
    {HostKind::Mac, Match::Whole, "Logitech Cordless RumblePad 2", RUMBLEPAD_MAC},
    {HostKind::BrowserPlugin, Match::Whole, "Xbox 360 Controller (XInput STANDARD GAMEPAD)", STANDARD},
    {HostKind::BrowserPlugin, Match::Contains, "Gamepad for Xbox 360", XBOX_BROWSER},
    {HostKind::BrowserPlugin, Match::Contains, "Wireless 360 Controller", XBOX_BROWSER},
    {HostKind::BrowserPlugin, Match::Contains, "Controller (STANDARD GAMEPAD", XBOX_BROWSER},
    {HostKind::BrowserPlugin, Match::Contains, "Logitech Cordless RumblePad 2", STANDARD},
};

// Answers null for a pad that no row describes.
const Model* findModel(std::string_view name, HostKind host) {
    const Model* found = std::ranges::find_if(MODELS, [&](const Model& model) {
        // Rows for other hosts never fit, whatever the name. A device called "Gamepad for Xbox 360
        // (2)" fits the browser plugin's row, which uses Contains, but not the Mac row, which uses
        // Whole. Upper and lower case must agree.
        return model.host == host && (model.match == Match::Whole ? name == model.deviceName
                                                                  : name.find(model.deviceName) != name.npos);
    });
    return found == std::end(MODELS) ? nullptr : found;
}

} // namespace

void GameInputControlName::initialize(Pad& device, HostKind host) {
    const Model* model = findModel(device.name(), host);
    // On Android, a known pad keeps the names of controls that its table leaves out. An unknown
    // pad on Android is blanked like one on any other host.
    const bool keepsUnlistedNames = model && host == HostKind::Android;
    // Blanking has to come before applyNames, or it would wipe the names from the table.
    // Afterwards a control that the table does not list still says UNKNOWN.
    if (!keepsUnlistedNames)
        for (PadControl& control : device.controls())
            control.name = UNKNOWN;
    if (model)
        applyNames(model->controls, device);
}

} // namespace qel
