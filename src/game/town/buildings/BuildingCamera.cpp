/*
 * Moves a view rectangle after a point, one step for each call of follow(). The point's overshoot
 * beyond a centre box feeds a damped speed, the speed moves the position, and keepInBounds()
 * clamps that and derives the viewport's corner from it. The bounds are stored already shrunk by
 * half the view, so setBounds() has to be called again if the viewport's size changes.
 */
#include "game/town/buildings/BuildingCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qel {

namespace {

constexpr double CENTRE_SIZE = 2;
constexpr double RESTING_SPEED_SQUARED = 0.1;

/// How far `value` lies outside the range, with a sign.
double overshoot(double value, double least, double most) {
    // For a range of 10 to 20, 25 gives 5, 7 gives -3 and 15 gives 0.
    return value > most ? value - most : value < least ? value - least : 0;
}

} // namespace

BuildingCamera::BuildingCamera(double width, double height) : viewport{0, 0, width, height} {
    constexpr double FAR = std::numeric_limits<double>::infinity();
    setCentre(width * 0.5, height * 0.5, CENTRE_SIZE, CENTRE_SIZE);
    setBounds(-FAR, FAR, -FAR, FAR);
}

void BuildingCamera::setSpring(Spring spring) {
    springConst = spring.constant;
    damping = spring.damping;
}

void BuildingCamera::setCentre(double centreX, double centreY, double centreWidth, double centreHeight) {
    _centre = {centreX - centreWidth * 0.5, centreY - centreHeight * 0.5, centreWidth, centreHeight};
}

void BuildingCamera::setBounds(double left, double right, double top, double bottom) {
    _least = {left + viewport.width * 0.5, top + viewport.height * 0.5};
    _most = {right - viewport.width * 0.5, bottom - viewport.height * 0.5};
}

void BuildingCamera::follow(double followX, double followY) {
    const Rect box{viewport.x + _centre.x, viewport.y + _centre.y, _centre.width, _centre.height};
    // With the FLOATING spring and from rest, an overshoot of 10 gives a speed of (0 + 10 * 0.7) *
    // 0.3 = 2.1.
    _speed.x = (_speed.x + overshoot(followX, box.left(), box.right()) * springConst) * damping;
    _speed.y = (_speed.y + overshoot(followY, box.top(), box.bottom()) * springConst) * damping;
    if (_speed.x * _speed.x + _speed.y * _speed.y < RESTING_SPEED_SQUARED)
        _speed = {};

    _position = {_position.x + _speed.x, _position.y + _speed.y};
    keepInBounds();
    // Only the viewport loses its fraction. The position keeps it, so slow movement still adds up
    // over the frames.
    viewport.x = std::trunc(viewport.x);
    viewport.y = std::trunc(viewport.y);
}

void BuildingCamera::snapTo(double snapX, double snapY) {
    _position = {snapX, snapY};
    _speed = {};
    keepInBounds();
}

void BuildingCamera::keepInBounds() {
    // The lower limit is applied last and so wins: a view 800 wide in bounds 0 to 600 has limits
    // 400 and 200, which gives position 400 and viewport x 0.
    _position.x = std::max(std::min(_position.x, _most.x), _least.x);
    _position.y = std::max(std::min(_position.y, _most.y), _least.y);
    viewport.x = _position.x - viewport.width * 0.5;
    viewport.y = _position.y - viewport.height * 0.5;
}

} // namespace qel
