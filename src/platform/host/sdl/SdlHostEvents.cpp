#include "platform/host/sdl/SdlHost.h"

#include <utility>

namespace qel {

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        exit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            activate.dispatch();
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            deactivate.dispatch();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const int code = keyCodeOf(event.key.keysym))
            (event.type == SDL_KEYDOWN ? keyDown : keyUp).dispatch(code);
        break;
    case SDL_MOUSEMOTION:
        if (actsAsPointer(event.motion.which)) {
            const Point position{double(event.motion.x), double(event.motion.y)};
            reportPointerMove(position, notePointer(position));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && actsAsPointer(event.button.which)) {
            const Point position{double(event.button.x), double(event.button.y)};
            notePointer(position);
            reportPointerButton(position, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        openPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        report(event.cbutton.which, readingOf(event.cbutton));
        break;
    case SDL_CONTROLLERAXISMOTION:
        report(event.caxis.which, readingOf(event.caxis));
        break;
    default:
        break;
    }
}

bool SdlHost::notePointer(Point inWindow) {
    // A window that appears or changes under a still pointer reports motion as well: to the same place in
    // the window, even where that is no longer true, or to a new place there that is the same on the
    // screen. Neither is the player's.
    const Rect window = _window.bounds();
    const SeenPointer now{inWindow, {window.x + inWindow.x, window.y + inWindow.y}};
    const std::optional<SeenPointer> before = std::exchange(_pointerSeen, now);
    return before && before->inWindow != now.inWindow && before->onScreen != now.onScreen;
}

void SdlHost::openPad(int deviceIndex) {
    // The pads found at start-up are announced by events as well.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (!_padsById.contains(id) && SDL_IsGameController(deviceIndex) && SDL_GameControllerOpen(deviceIndex))
        _padsById[id] = &addStandardPad();
}

void SdlHost::closePad(SDL_JoystickID id) {
    if (const auto entry = _padsById.extract(id)) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
        removePad(*entry.mapped());
    }
}

void SdlHost::report(SDL_JoystickID id, const std::optional<PadReading>& reading) {
    const auto pad = _padsById.find(id);
    if (reading && pad != _padsById.end())
        reportPadInput(*pad->second, reading->input, reading->value);
}

} // namespace qel
