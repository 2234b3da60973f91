/*
 * Turns touches on the quad that last drew a button into its up, over and down states. Rendering
 * attaches the quad, `onTouch` picks the next state from the touch phase, and `setState` calls the
 * listener on the step from down to over.
 */
#include "mokto/player/state/MoktoPlayerButtonState.h"

namespace qel {

void MoktoPlayerButtonState::setState(int state) {
    const bool released = _state == STATE_DOWN && state == STATE_OVER;
    _state = state;
    // On copies, since the listener may take the button out of the tree.
    if (released && touchListener)
        TouchListener{touchListener}(std::string(path));
}

void MoktoPlayerButtonState::attach(std::shared_ptr<Image> image) {
    _image = std::move(image);
    _touchHandler = _image->onTouch().add([this](const Touch& touch) { onTouch(touch); });
}

void MoktoPlayerButtonState::onTouch(const Touch& touch) {
    const bool isOn = _image && touch.isOn(*_image);
    const bool begins = isOn && touch.phase == TouchPhase::Begin;
    const bool ends = isOn && touch.phase == TouchPhase::End;
    const bool lingers = isOn && !begins && !ends;

    if (_state == STATE_UP) {
        if (lingers)
            setState(STATE_OVER);
    } else if (!lingers) {
        const bool pressed = _state == STATE_OVER && begins;
        // Passing through over makes a release count as a click before the button goes up. A touch
        // that slides off goes straight from down to up and calls nothing.
        if (ends)
            setState(STATE_OVER);
        setState(pressed ? STATE_DOWN : STATE_UP);
    }
}

void MoktoPlayerButtonState::reset() {
    resetSettings();
    touchListener = nullptr;
    _state = STATE_UP;
    // The handler holds `this`, so it must go before the state serves another instance.
    _touchHandler.disconnect();
    _image.reset();
}

} // namespace qel
