/*
 * Checks which features of the one shared controller each key and each button of a pad sets off.
 * Every test makes a headless host, starts the input manager, binds the controls and then presses
 * one input after another. After each press takePresses() lists the features that have just come
 * on and ends the frame, so that the next press is seen alone.
 */
#include "game/QelController.h"

#include "framework/control/ControlSwitchManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

QelController& controls = QelController::controller;

/// The names of the features that were pressed in this frame, which it ends.
std::string takePresses() {
    // The order here is the order of the names in the answer, which the expected texts must
    // follow: S gives "possess next", never "next possess".
    const std::pair<BinaryControlFeature&, const char*> features[] = {
        {controls.left, "left"},       {controls.right, "right"},     {controls.up, "up"},
        {controls.down, "down"},       {controls.possess, "possess"}, {controls.action1, "action1"},
        {controls.action2, "action2"}, {controls.action3, "action3"}, {controls.next, "next"},
        {controls.back, "back"},       {controls.options, "options"}, {controls.achievs, "achievs"},
        {controls.start, "start"},     {controls.quit, "quit"},
    };
    std::string names;
    for (const auto& [feature, name] : features)
        if (feature.justOn())
            names += (names.empty() ? "" : " ") + std::string(name);
    // Keys and buttons are not released between presses. Ending the frame keeps those still held
    // from counting as just pressed again.
    controls.reset(0, 0);
    return names;
}

TEST(QelController, EachKeyPressesItsFeaturesAndEnterOnlyWithCheats) {
    HeadlessHost host;
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_KEYBOARD;
    KeyboardControlManager::init();
    // Without cheats Enter is bound to nothing, so the table expects an empty text for it.
    controls.bindKeys(false);
    const std::pair<int, const char*> keys[] = {
        {key::LEFT, "left"},   {key::RIGHT, "right"},   {key::UP, "up"},          {key::DOWN, "down"},
        {'S', "possess next"}, {key::SPACE, "possess"}, {'D', "action1 achievs"}, {'W', "action2 options"},
        {'A', "action3 back"}, {key::ESCAPE, "quit"},   {key::ENTER, ""},
    };
    for (const auto& [code, features] : keys) {
        host.pressKey(code);
        EXPECT_EQ(takePresses(), features);
    }
    controls.bindKeys(true);
    host.pressKey(key::ENTER);
    EXPECT_EQ(takePresses(), "start");
}

void expectWorkingPad(const HostOptions& build, double stickUp) {
    HeadlessHost host({.build = build});
    GameInputControlManager::init();
    controls.bindPad();
    // The pad is plugged in after the binding, so the bindings have to work for one that arrives
    // late.
    Pad& pad = host.plugPad();
    const std::pair<PadInput, const char*> buttons[] = {
        {PadInput::Left, "left"},
        {PadInput::Right, "right"},
        {PadInput::Up, "up"},
        {PadInput::Down, "down"},
        {PadInput::A, "possess next"},
        {PadInput::B, "action1 back"},
        {PadInput::X, "action3 options"},
        {PadInput::Y, "action2 achievs"},
        {PadInput::Start, "quit"},
        {PadInput::Back, ""},
    };
    for (const auto& [button, features] : buttons) {
        host.setPadInput(pad, button, 1);
        EXPECT_EQ(takePresses(), features);
    }
    // The stick's value is not passed on as it is: 0.6 has to come out as 0.5.
    host.setPadInput(pad, PadInput::LeftX, 0.6);
    host.setPadInput(pad, PadInput::LeftY, -1);
    EXPECT_DOUBLE_EQ(controls.moveX.value(), 0.5);
    // The raw value is -1 on both builds. The desktop must turn it into 1, and the console must
    // leave it at -1.
    EXPECT_EQ(controls.moveY.value(), stickUp);
}

TEST(QelController, TheDesktopsPadWorksWithStickUpPositive) {
    expectWorkingPad(HostOptions::desktop(), 1);
}

TEST(QelController, TheConsolesPadWorksWithStickUpNegative) {
    // The kind of controller is set before the helper starts the input manager and binds the pad.
    GameInputControlManager::forceController = GameInputControlManager::CONTROLLER_GAMESTICK;
    expectWorkingPad(HostOptions::console(), -1);
}

} // namespace
} // namespace qel
