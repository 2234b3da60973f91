/*
 * Plays the game in a loop: it reads the ghost's state, holds or releases controls to suit, and
 * lets `RealGame` run the next frame. Input passes through `hold`, which remembers what is down
 * and sends only changes to the keys or the pad. The waits in `possess`, `usePower`, `leave` and
 * `travelTo` also end when the game is won, because the town then goes away.
 */
#include "support/Pilot.h"

#include "game/QelConfig.h"
#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/Hauntable.h"

#include <utility>

namespace qel::test {
namespace {

struct Binding {
    int key;
    PadInput button;
};

/// By `Control`.
constexpr Binding BINDINGS[] = {{key::LEFT, PadInput::Left},
                                {key::RIGHT, PadInput::Right},
                                {key::UP, PadInput::Up},
                                {key::DOWN, PadInput::Down},
                                {'S', PadInput::A},
                                {'D', PadInput::B},
                                {'W', PadInput::Y},
                                {'A', PadInput::X},
                                {'S', PadInput::A},
                                {'A', PadInput::B},
                                {'W', PadInput::X},
                                {'D', PadInput::Y},
                                {key::ESCAPE, PadInput::Start}};

/// The speed aimed at, for each unit still to go.
constexpr double APPROACH = 0.1;
/// Half of what one step's push adds to the ghost's speed.
constexpr double SPEED_LEEWAY = 0.6;
constexpr double SECONDS_TO_POSSESS = 10;

/// The town then stands still, and is gone a moment later.
bool isWon() {
    return QelGameStats::checkComplete();
}

} // namespace

Pilot::Pilot(RealGame& game) : Pilot(game, game.build == Build::Console ? Device::Pad : Device::Keys) {}

Pilot::Pilot(RealGame& game, Device device) : _game(game) {
    if (device == Device::Pad)
        _pad = &game.host.plugPad();
}

Pilot::~Pilot() {
    letGo();
    if (_pad)
        _game.host.unplugPad(*_pad);
}

// A repeated call does nothing, so `steerTo` can call this for each frame without pressing a key
// again.
void Pilot::hold(Control control, bool down) {
    const auto index = static_cast<std::size_t>(control);
    if (std::exchange(_held[index], down) == down)
        return;
    if (_pad)
        _game.host.setPadInput(*_pad, BINDINGS[index].button, down);
    else if (down)
        _game.host.pressKey(BINDINGS[index].key);
    else
        _game.host.releaseKey(BINDINGS[index].key);
}

void Pilot::tap(Control control) {
    hold(control);
    _game.host.runFrames();
    hold(control, false);
    _game.host.runFrames();
}

void Pilot::letGo() {
    for (std::size_t index = 0; index < _held.size(); ++index)
        hold(static_cast<Control>(index), false);
}

// The speed wanted is a tenth of the distance, and `wanted` is what the ghost lacks of it. With
// 100 to go to the right at speed 4, 10 - 4 = 6 holds Right; at speed 12, with a leeway of 0.6, -2
// holds Left and so brakes. The leeway grows with the steps in a frame, because a control stays
// down for all of them.
void Pilot::steerTo(Vector2D target) {
    const Ghost& ghost = RealGame::ghost();
    const Vector2D wanted = target.subtract(ghost.position).multiply(APPROACH).subtract(ghost.velocity);
    const double leeway = SPEED_LEEWAY * QelConfig::stepsPerFrame();
    hold(Control::Left, wanted.x < -leeway);
    hold(Control::Right, wanted.x > leeway);
    hold(Control::Up, wanted.y < -leeway);
    hold(Control::Down, wanted.y > leeway);
}

void Pilot::flyTo(Vector2D target, double within) {
    // `runUntil` asks before each frame, so steering inside the question is enough. Only the
    // distance counts: the ghost may still be moving on arrival.
    _game.runUntil(
        [&] {
            steerTo(target);
            return Vector2D::distance(RealGame::ghost().position, target) < within;
        },
        "the ghost to arrive");
    letGo();
}

bool Pilot::possess(const Hauntable& object) {
    const Ghost& ghost = RealGame::ghost();
    const double deadline = _game.host.now() + 1000 * SECONDS_TO_POSSESS;
    while (!isWon() && _game.host.now() <= deadline) {
        if (object.isHaunted && !object.isLoading)
            return true;
        // Inside another object the ghost must come out first. Once `hauntable` is the right
        // object, it is tapped only at a speed below 6. While that object loads, frames just pass
        // without steering.
        if (ghost.haunting && ghost.hauntable != &object) {
            leave();
        } else if (!ghost.haunting && ghost.hauntable == &object && ghost.velocity.length() < 6) {
            letGo();
            tap(Control::Possess);
        } else {
            if (!ghost.haunting)
                steerTo(object.position);
            _game.host.runFrames();
        }
    }
    letGo();
    return false;
}

// Place 0 is `Power1` and place 2 is `Power3`; 3 would already be `Next`. The wait tests
// `haunting` before it follows `hauntable`.
void Pilot::usePower(int place) {
    tap(static_cast<Control>(static_cast<int>(Control::Power1) + place));
    _game.runUntil(
        [] { return isWon() || !RealGame::ghost().haunting || !RealGame::ghost().hauntable->isHaunting; },
        "the power to end");
}

void Pilot::leave() {
    letGo();
    _game.runUntil(
        [this] {
            // One tap may come while the object cannot be left yet, so it is repeated until the
            // ghost is out.
            if (RealGame::ghost().haunting)
                tap(Control::Possess);
            return isWon() || !RealGame::ghost().haunting;
        },
        "the ghost to come out");
}

void Pilot::travelTo(int buildingID) {
    leave();
    // Building numbers are taken to grow to the right: from 3 to 5, Right stays down through 4.
    // Reaching the number is not enough, as the building may still be loading.
    _game.runUntil(
        [&] {
            const int here = RealGame::building().buildingID;
            hold(Control::Left, buildingID < here);
            hold(Control::Right, buildingID > here);
            return isWon() || (here == buildingID && _game.isPlaying());
        },
        "the building");
    letGo();
}

} // namespace qel::test
