/*
 * Sets up the one shared control set in two stages. The constructor gives features the glyphs to
 * display and hands the feature list to the base class; bindKeys and bindPad later attach the
 * actual inputs. Glyphs and bindings are separate tables, so moving a feature to another key or
 * button means changing both.
 */
#include "game/QelController.h"

#include "framework/control/ControlConstants.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/GameInputControlName.h"
#include "framework/control/KeyboardControlManager.h"

namespace qel {
namespace {

struct Binding {
    AbstractControlFeature& feature;
    std::string_view input;
};

} // namespace

QelController QelController::controller;

QelController::QelController() {
    using Glyph = ControlConstants;
    // Each display lists the keyboard key, the plain pad button and the Xbox button, in that
    // order. Space also works possess, but only S is shown.
    possess.display = {Glyph::KEY_S, Glyph::BUTTON_PLAIN_A, Glyph::BUTTON_XBOX_A};
    action1.display = {Glyph::KEY_D, Glyph::BUTTON_PLAIN_B, Glyph::BUTTON_XBOX_B};
    action2.display = {Glyph::KEY_W, Glyph::BUTTON_PLAIN_Y, Glyph::BUTTON_XBOX_Y};
    action3.display = {Glyph::KEY_A, Glyph::BUTTON_PLAIN_X, Glyph::BUTTON_XBOX_X};
    next.display = {Glyph::KEY_S, Glyph::BUTTON_PLAIN_A, Glyph::BUTTON_XBOX_A};
    back.display = {Glyph::KEY_A, Glyph::BUTTON_PLAIN_B, Glyph::BUTTON_XBOX_B};
    // The pairing differs by device: options shares W with action2 on the keyboard, but X with
    // action3 on the pad.
    options.display = {Glyph::KEY_W, Glyph::BUTTON_PLAIN_X, Glyph::BUTTON_XBOX_X};
    achievs.display = {Glyph::KEY_D, Glyph::BUTTON_PLAIN_Y, Glyph::BUTTON_XBOX_Y};

    // The list holds pointers to members, which stay valid because this instance is static.
    setFeatures({&left, &right, &up, &down, &moveX, &moveY, &possess, &action1, &action2, &action3, &next,
                 &back, &options, &achievs, &start, &quit});
}

void QelController::bindKeys(bool cheats) {
    const Binding keys[] = {
        {left, "left"},     {right, "right"}, {up, "up"},     {down, "down"},   {possess, "s"},
        {possess, "space"}, {action1, "d"},   {action2, "w"}, {action3, "a"},   {next, "s"},
        {back, "a"},        {options, "w"},   {achievs, "d"}, {quit, "escape"},
    };
    KeyboardControlManager::registerController(*this);
    for (const auto& [feature, key] : keys)
        KeyboardControlManager::addKey(feature, key);
    if (cheats)
        KeyboardControlManager::addKey(start, "enter");
}

void QelController::bindPad() {
    using Name = GameInputControlName;
    // start has no pad control; the pad's start button works quit.
    const Binding controls[] = {
        {left, Name::DPAD_LEFT},    {right, Name::DPAD_RIGHT},   {up, Name::DPAD_UP},
        {down, Name::DPAD_DOWN},    {possess, Name::BUTTON_A},   {action1, Name::BUTTON_B},
        {action2, Name::BUTTON_Y},  {action3, Name::BUTTON_X},   {next, Name::BUTTON_A},
        {back, Name::BUTTON_B},     {options, Name::BUTTON_X},   {achievs, Name::BUTTON_Y},
        {quit, Name::BUTTON_START}, {moveX, Name::STICK_LEFT_X}, {moveY, Name::STICK_LEFT_Y},
    };
    GameInputControlManager::registerController(*this, 0);
    for (const auto& [feature, control] : controls)
        GameInputControlManager::addControl(feature, control);
}

} // namespace qel
