/*
 * Translates SDL's keys, pad buttons and pad axes into the codes and `PadInput` values that the
 * host passes on. It keeps no state: each function looks the control up in constant tables and
 * answers 0 or nothing for one it does not know, and the host then reports no input for that
 * event.
 */
#include "platform/host/sdl/SdlInput.h"

#include "platform/host/Keys.h"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

constexpr double TRIGGER_THRESHOLD = 0.5;

// Left and right modifiers, and both Enter keys, share one code, so listeners cannot tell them
// apart.
constexpr std::pair<int, int> KEYS[] = {
    {SDLK_BACKSPACE, key::BACKSPACE},
    {SDLK_TAB, key::TAB},
    {SDLK_RETURN, key::ENTER},
    {SDLK_KP_ENTER, key::ENTER},
    {SDLK_LSHIFT, key::SHIFT},
    {SDLK_RSHIFT, key::SHIFT},
    {SDLK_LCTRL, key::CONTROL},
    {SDLK_RCTRL, key::CONTROL},
    {SDLK_LALT, key::ALT},
    {SDLK_RALT, key::ALT},
    {SDLK_ESCAPE, key::ESCAPE},
    {SDLK_SPACE, key::SPACE},
    {SDLK_PAGEUP, key::PAGE_UP},
    {SDLK_PAGEDOWN, key::PAGE_DOWN},
    {SDLK_END, key::END},
    {SDLK_HOME, key::HOME},
    {SDLK_LEFT, key::LEFT},
    {SDLK_UP, key::UP},
    {SDLK_RIGHT, key::RIGHT},
    {SDLK_DOWN, key::DOWN},
    {SDLK_INSERT, key::INSERT},
    {SDLK_DELETE, key::DELETE},
};

constexpr std::pair<int, PadInput> BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, PadInput::A},
    {SDL_CONTROLLER_BUTTON_B, PadInput::B},
    {SDL_CONTROLLER_BUTTON_X, PadInput::X},
    {SDL_CONTROLLER_BUTTON_Y, PadInput::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadInput::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadInput::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
    {SDL_CONTROLLER_BUTTON_START, PadInput::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadInput::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadInput::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::Right},
};

constexpr std::pair<int, PadInput> STICK_AXES[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadInput::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadInput::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadInput::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadInput::RightY},
};

constexpr std::pair<int, PadInput> TRIGGERS[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadInput::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadInput::RightTrigger},
};

// The array is taken by reference so that its length is deduced and the loop stops at its end.
template <class Value, std::size_t SIZE>
std::optional<Value> lookUp(const std::pair<int, Value> (&table)[SIZE], int wanted) {
    for (const auto& [number, value] : table)
        if (number == wanted)
            return value;
    return std::nullopt;
}

} // namespace

int keyCodeOf(const SDL_Keysym& key) {
    // SDL names a letter key by its lower-case character whatever Shift does, and the virtual code
    // is the capital: SDLK_c gives 'C', 67.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return '0' + (key.sym - SDLK_0);
    // The table goes before the fallback by place, so that a key with a meaning of its own keeps
    // it.
    if (const auto code = lookUp(KEYS, key.sym))
        return *code;
    // On a keyboard for another alphabet the letter keys go by their places.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    // `SdlHost::handle` takes 0 as no key and dispatches nothing.
    return 0;
}

std::optional<PadReading> readingOf(const SDL_ControllerButtonEvent& event) {
    if (const auto button = lookUp(BUTTONS, event.button))
        return PadReading{*button, event.state == SDL_PRESSED ? 1.0 : 0.0};
    return std::nullopt;
}

std::optional<PadReading> readingOf(const SDL_ControllerAxisEvent& event) {
    // The raw range is lopsided: -32768 / 32767 is slightly below -1 and is held at -1, while
    // 32767 gives exactly 1.
    const double value = std::max(-1.0, event.value / double(SDL_JOYSTICK_AXIS_MAX));
    if (const auto axis = lookUp(STICK_AXES, event.axis))
        return PadReading{*axis, value};
    // A trigger rests at 0 and is pressed only beyond half way: 16383 reads as 0 and 16384 as 1.
    // Each motion event gives a reading, so the same value can be reported many times in a row.
    if (const auto trigger = lookUp(TRIGGERS, event.axis))
        return PadReading{*trigger, value > TRIGGER_THRESHOLD ? 1.0 : 0.0};
    return std::nullopt;
}

} // namespace qel
