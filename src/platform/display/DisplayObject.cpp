/*
 * Keeps an object's placement and works out where it lies, what a point hits and how it looks as a
 * picture. The scale and rotation setters read the current parts through `axes` and have `setAxes`
 * rebuild the matrix, which bounds, hit tests and drawing then use. Conversions between objects
 * climb the parents to the root and come back by an inverse.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Sprite.h"
#include "platform/render/SoftwareRenderer.h"

#include <algorithm>

namespace qel {

void DisplayObject::setScale(double scaleX, double scaleY) {
    const Axes old = axes();
    setAxes({scaleX, scaleY, old.rotation, old.skew});
}

void DisplayObject::setRotation(double radians) {
    const Axes old = axes();
    setAxes({old.scaleX, old.scaleY, radians, old.skew});
}

void DisplayObject::setWidth(double width) {
    // The identity matrix gives the unscaled size: contents 200 wide set to 50 get a scale of
    // 0.25. Contents without width keep their scale, as there is nothing to divide by.
    if (const double natural = bounds({}).width; natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = bounds({}).height; natural > 0)
        setScaleY(height / natural);
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

DisplayObject::Axes DisplayObject::axes() const {
    if (_axes)
        return *_axes;

    // A mirror image could be laid to either axis; the choice that needs the smaller turn is the natural one.
    const auto& [a, b, c, d, tx, ty] = _transform;
    // A negative determinant means one axis is flipped. For a = -1, d = 1 the minus goes to x,
    // giving scales (-1, 1) and no turn, where a flipped y would need a half turn.
    const bool mirrored = a * d - b * c < 0;
    const double signX = mirrored && a < d ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    const double scaleX = signX * std::hypot(a, b), scaleY = signY * std::hypot(c, d);

    // An axis of no length takes its direction from the other.
    const double angleY = scaleY == 0 ? 0 : std::atan2(-c * signY, d * signY);
    const double angleX = scaleX == 0 ? angleY : std::atan2(b * signX, a * signX);
    return {scaleX, scaleY, angleX, scaleY == 0 ? 0 : angleY - angleX};
}

void DisplayObject::setAxes(const Axes& axes) {
    // Kept beside the matrix so that a scale of 0 can later be undone with the rotation intact.
    _axes = axes;
    const Matrix turnX = Matrix::rotation(axes.rotation);
    const Matrix turnY = axes.skew == 0 ? turnX : Matrix::rotation(axes.rotation + axes.skew);
    // Only these four change, so the position stays. Scales (2, 3) with a quarter turn give about
    // 0, 2, -3, 0.
    _transform.a = turnX.a * axes.scaleX;
    _transform.b = turnX.b * axes.scaleX;
    _transform.c = turnY.c * axes.scaleY;
    _transform.d = turnY.d * axes.scaleY;
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

const std::string& DisplayObject::name() const {
    static const std::string none;
    return _extras ? _extras->name : none;
}

void DisplayObject::removeListeners() {
    if (_extras && !_extras->onTouch.empty())
        _extras->onTouch.removeAll();
}

bool DisplayObject::isWithin(const DisplayObject& other) const {
    return this == &other || (_parent && _parent->isWithin(other));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

Matrix DisplayObject::localToStage() const {
    return _parent ? localToParent().then(_parent->localToStage()) : localToParent();
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return bounds(localToStage().then(space.localToStage().inverted()));
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    // The inverse of a flattened map sends every point to the origin, so contents lying there
    // would be hit from everywhere.
    const bool collapsed = _transform.a * _transform.d == _transform.b * _transform.c;
    if (!_visible || !_touchable || collapsed)
        return nullptr;
    return hitTestContents(localToParent().inverted().apply(inParent));
}

DisplayObject* DisplayObject::hitTestContents(Point local) {
    return bounds({}).contains(local.x, local.y) ? this : nullptr;
}

Bitmap DisplayObject::drawToBitmap(int width, int height, const Matrix& view, Colour background) const {
    DrawList list;
    list.begin(width, height, background);
    draw(list, view);
    list.end();
    return SoftwareRenderer().drawToBitmap(list);
}

Rect DisplayObject::boxAround(const Rect& rect, const Matrix& transform) {
    // One mapped corner and the two mapped edges are enough. A 4 by 2 box at the origin, turned a
    // quarter, has edges (0, 4) and (-2, 0), so the result starts at (-2, 0) and measures 2 by 4.
    const Point origin = transform.apply({rect.x, rect.y});
    const Point across{transform.a * rect.width, transform.b * rect.width};
    const Point down{transform.c * rect.height, transform.d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Rect DisplayObject::unite(const Rect& first, const Rect& second) {
    // An empty box still counts by its position: (0, 0, 0, 0) with (10, 10, 5, 5) gives (0, 0, 15,
    // 15).
    const double left = std::min(first.x, second.x), top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left,
            std::max(first.bottom(), second.bottom()) - top};
}

} // namespace qel
