/*
 * Sends random events to the host, all drawn from the generator passed in, so the same seed gives
 * the same sequence. act() picks the kind of event, and the methods it calls keep track of what is
 * held down or plugged in. The destructor uses that record to undo it.
 */
#include "playthrough/Monkey.h"

namespace qel::test {
namespace {

/// The game's keys, the commonest twice, and two that it has no use for. Enter is left to a rarer draw.
constexpr int KEYS[] = {key::LEFT, key::RIGHT, key::UP, key::DOWN,  'S',         'S', 'D',     'D',
                        'W',       'A',        'F',     key::SPACE, key::ESCAPE, 'Q', key::TAB};
// Counted in key events, not in frames.
constexpr int ENTER_ONE_IN = 400;
constexpr std::size_t MOST_PADS = 3;

} // namespace

// Gives 10 to 79. below() draws from _chance, which therefore has to be declared before
// _eagerness.
Monkey::Monkey(RealGame& game, std::mt19937& chance)
    : _host(game.host), _chance(chance), _eagerness(10 + below(70)) {}

Monkey::~Monkey() {
    for (const int code : _keysDown)
        _host.releaseKey(code);
    for (Pad* pad : _pads)
        _host.unplugPad(*pad);
    if (_pointerDown)
        _host.releasePointer();
}

void Monkey::act() {
    // Another event follows with the same chance every time: an eagerness of 50 gives one event a
    // call on average, 79 nearly four.
    while (below(100) < _eagerness) {
        const int kind = below(100);
        if (kind < 55)
            toggleKey();
        else if (kind < 72)
            usePointer();
        else if (kind < 95)
            usePad();
        else if (kind < 98)
            plugOrUnplug();
        else
            useWindow();
    }
}

void Monkey::toggleKey() {
    const int code = below(ENTER_ONE_IN) == 0 ? key::ENTER : KEYS[below(std::size(KEYS))];
    // A key that is held repeats.
    if (_keysDown.insert(code).second || below(8) == 0) {
        _host.pressKey(code);
    } else {
        _keysDown.erase(code);
        _host.releaseKey(code);
    }
}

void Monkey::usePointer() {
    // On a stage 800 wide, x runs from -20 to 819.
    constexpr int OUTSIDE = 20;
    if (below(3) == 0)
        _host.movePointer({double(below(_host.stageWidth() + 2 * OUTSIDE) - OUTSIDE),
                           double(below(_host.stageHeight() + 2 * OUTSIDE) - OUTSIDE)});
    else if ((_pointerDown = !_pointerDown))
        _host.pressPointer();
    else
        _host.releasePointer();
}

void Monkey::usePad() {
    if (_pads.empty())
        return;
    Pad& pad = *_pads[below(_pads.size())];
    const auto input = static_cast<PadInput>(below(static_cast<int>(PadInput::Count)));
    // Relies on the stick axes standing first in PadInput, up to RightY.
    const bool isStick = input <= PadInput::RightY;
    // Sticks move in quarters from -1 to 1; other inputs are 0 or 1.
    _host.setPadInput(pad, input, isStick ? (below(9) - 4) / 4.0 : below(2));
}

void Monkey::plugOrUnplug() {
    // With one pad, a draw of 0 unplugs it and 1 or 2 adds another. With three, every draw unplugs
    // one, so there are never more.
    if (const std::size_t place = below(MOST_PADS); place < _pads.size()) {
        _host.unplugPad(*_pads[place]);
        _pads.erase(_pads.begin() + place);
    } else {
        _pads.push_back(&_host.plugPad());
    }
}

void Monkey::useWindow() {
    const Rect bounds{0, 0, double(1 + below(3000)), double(1 + below(2000))};
    switch (below(4)) {
    case 0:
        return _host.dragWindow(bounds);
    case 1:
        // A window manager that insists on a shape.
        return _host.setWindowBounds(bounds);
    case 2:
        return _host.deactivate.dispatch();
    default:
        return _host.activate.dispatch();
    }
}

} // namespace qel::test
