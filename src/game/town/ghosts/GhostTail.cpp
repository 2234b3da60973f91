/*
 * Draws a tail as a row of images laid along the points that the ghost has lately passed.
 * Recording puts a new point at the front and pushes the oldest out; placing then sets each image
 * at its own point, with thickness and sideways wiggle added. Placement waits for a fresh point,
 * so a ghost that hardly moves leaves its tail as it was. Being sucked in repeats one fixed point
 * until the whole tail has run into it.
 */
#include "game/town/ghosts/GhostTail.h"

#include "framework/texture/TextureManager.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double TAIL_SCALE = 1.5;
constexpr double TEXTURE_SIZE = 86;
constexpr double THICKNESS_SCALE = 0.9;
// Divided by the number of points, so at rest the tail is 60 times `dTail` long however many
// points it has.
constexpr double SPACING_SCALE = TAIL_SCALE * 40 / GhostTail::LENGTH;

/// The share of the velocity by which the tail is attached further ahead and its points spread out.
constexpr double STRETCH = 0.076923;

/// From this speed on the tail is pulled smooth.
constexpr double SMOOTH_SPEED = 20;
constexpr double SUCK_WIGGLE = 5;

constexpr double THICK_SPRING = 0.3;
constexpr double WIGGLE_SPRING = 0.1;
constexpr double WALK_DAMPING = 0.95;

/// The share of the first image's thickness that the image after `index` has.
double profileFactor(GhostTail::Profile profile, int index) {
    // Longer than the tail, so that the end never thins to nothing.
    constexpr double TAPER_LENGTH = GhostTail::LENGTH + 20;
    // Runs from 1 at index 0 down towards 20 / (LENGTH + 20) at the end.
    const double f = (TAPER_LENGTH - index) / TAPER_LENGTH;
    switch (profile) {
    case GhostTail::THICK_NORMAL:
        return f;
    case GhostTail::THICK_BODY_BOTTOM:
        // Full width at first, then a quick narrowing from 0.9 at f = 0.9 to about 0.52 at f =
        // 0.85, then a thin tail from 0.425 down.
        return f > 0.9 ? 1 : f > 0.85 ? 0.9 * (f - 0.782) / 0.118 : f * 0.5;
    case GhostTail::THICK_BODY_MIDDLE:
        // Swells from 1 to 1.3 at f = 0.85, then narrows to about 0.35 at f = 0.7. The pieces meet
        // at both borders, so the outline has no visible step.
        return f > 0.85 ? (1.5 - f) * 2 : f > 0.7 ? 1.3 * (f - 0.645) / 0.205 : f * 0.5;
    case GhostTail::THICK_BODY_TOP:
        // Widens slightly to 1.1 at f = 0.9, then tapers from 1 along a curve.
        return f > 0.9 ? 2 - f : std::pow((0.1 + f) * (0.1 + f), 1.3);
    case GhostTail::THICK_POINT:
        return std::pow(f, 1.3);
    case GhostTail::THICK_FLAT:
        break;
    }
    return 1;
}

template <class T>
void pushFront(std::array<T, GhostTail::LENGTH>& list, const T& value) {
    // Moves everything one place back and drops the last, so index 0 is the newest.
    std::shift_right(list.begin(), list.end(), 1);
    list.front() = value;
}

} // namespace

// A random walk held near zero: the spring pulls back in proportion to the position and the
// damping keeps the speed from building up. As values enter at the front, `values[i]` is the value
// of i advances ago, and a bulge or bend travels down the tail.
void GhostTail::Walk::advance() {
    speed += Random::next() - 0.5;
    speed -= position * spring;
    speed *= WALK_DAMPING;
    position += speed;
    pushFront(values, position * depth);
}

GhostTail::GhostTail(const Shape& shape)
    : graphic(std::make_shared<Sprite>()),
      _shape(shape), _thickWalk{THICK_SPRING, shape.thickDepth * TAIL_SCALE}, _wiggleWalk{WIGGLE_SPRING,
                                                                                          shape.wiggleDepth *
                                                                                              TAIL_SCALE} {
    _thickness[0] = shape.startThick * THICKNESS_SCALE;
    // The profile starts at image 1 with index 0, where its factor is 1, so the first two images
    // are equally thick.
    for (int i = 1; i < LENGTH; ++i)
        _thickness[i] = _thickness[0] * profileFactor(shape.profile, i - 1);
}

void GhostTail::setAtlasName(const std::string& name) {
    graphic->removeChildren();
    _images.clear();

    // Without textures the tail is left with no images; points are still recorded, and placing has
    // nothing to draw. Textures beyond LENGTH are ignored.
    const auto textures = TextureManager::getTextureList(name, "t");
    if (!textures || textures->empty())
        return;
    if (std::ssize(*textures) < LENGTH)
        throw Error(concat("The atlas ", name, " has fewer than ", LENGTH, " tail textures"));

    for (int i = 0; i < LENGTH; ++i) {
        const auto& image = _images.emplace_back(std::make_shared<Image>((*textures)[i]));
        image->setVisible(false); // It has no place yet.
        graphic->addChild(image);
        // One advance for each image fills both histories, so the tail has its wobble along its
        // full length from the first drawing.
        _thickWalk.advance();
        _wiggleWalk.advance();
    }
}

// Lays points at even spacing however far the ghost went in the step. With a spacing of 10 and a
// gap of 35 it records points at 10, 20 and 30 and leaves 5 for the next step.
void GhostTail::recordPositionFloat(const Vector2D& position, const Vector2D& rotation,
                                    const Vector2D& velocity) {
    const double spacing = _shape.dTail * SPACING_SCALE + velocity.length() * STRETCH;
    const Vector2D gap = anchor(position, rotation, velocity).subtract(_lastPoint);
    if (gap.lengthSqr() > spacing * spacing) {
        const Vector2D stride = gap.normalised(spacing);
        // At least one point, in case rounding brings the quotient just under 1.
        for (int left = std::max(1, static_cast<int>(gap.length() / spacing)); left > 0; --left) {
            _lastPoint.addMod(stride);
            recordLastPoint();
        }
    }
    place(velocity, rotation, 1);
}

void GhostTail::recordPositionSuckIn(const Vector2D& position, const Vector2D& rotation,
                                     const Vector2D& velocity) {
    // The first call takes a normal step and fixes the point where the ghost went in. Later calls
    // ignore `position` and record that same point, so images vanish one after another; after
    // LENGTH calls nothing more happens until `suckCount` is reset.
    if (suckCount == 0) {
        recordPositionFloat(position, rotation, velocity);
        _lastPoint = anchor(position, rotation, velocity);
    }
    if (suckCount < LENGTH) {
        recordLastPoint();
        place(velocity, rotation, SUCK_WIGGLE);
        ++suckCount;
    }
}

void GhostTail::groupTail(const Vector2D& position, const Vector2D& rotation) {
    _lastPoint = attachment(position, rotation);
    _lastPoints.fill(_lastPoint);
    // As many as placing asks for, so the next placement goes ahead and hides each image, all
    // points being equal.
    _pointCount = LENGTH + 1;
}

Vector2D GhostTail::attachment(const Vector2D& position, const Vector2D& rotation) const {
    // Turns the offset by the unit vector `rotation`: with {-1, 0}, an offset of (3, 10) becomes
    // (-3, -10).
    return position.addNumbers(_shape.offsetX * rotation.x - _shape.offsetY * rotation.y,
                               _shape.offsetX * rotation.y + _shape.offsetY * rotation.x);
}

Vector2D GhostTail::anchor(const Vector2D& position, const Vector2D& rotation,
                           const Vector2D& velocity) const {
    return attachment(position, rotation).add(velocity.multiply(STRETCH));
}

void GhostTail::recordLastPoint() {
    pushFront(_lastPoints, _lastPoint);
    _pointCount = std::min(_pointCount, LENGTH) + 1;
}

void GhostTail::place(const Vector2D& velocity, const Vector2D& rotation, double wiggleFactor) {
    // The count passes LENGTH only when a point was added to a full list, and placing sets it
    // back. So nothing is drawn before the tail has filled, or twice for the same points.
    if (_pointCount <= LENGTH)
        return;
    _pointCount = LENGTH;
    _thickWalk.advance();
    _wiggleWalk.advance();

    // 1 at rest, 0.75 at speed 5, and 0 from speed 20 on, where wobble and wiggle are gone.
    const double fade = std::max(0.0, (SMOOTH_SPEED - velocity.length()) / SMOOTH_SPEED);
    for (int i = 0; i < std::ssize(_images); ++i) {
        Image& image = *_images[i];
        const Vector2D toHead = _lastPoint.subtract(_lastPoints[i]);

        // This is what makes the tail vanish into the ghost: a point on the head shows nothing.
        image.setVisible(toHead.lengthSqr() > 0);
        if (!image.visible())
            continue;

        // 0 at the head and nearly 1 at the end, so both disturbances grow down the tail and the
        // part next to the ghost stays steady.
        const double along = static_cast<double>(i) / LENGTH;
        const double size = TAIL_SCALE * (_thickWalk.values[i] * fade * 2 * along + _thickness[i]);
        const double wiggle = _wiggleWalk.values[i] * 0.5 * fade * 3 * along * wiggleFactor;
        // The wiggle goes at right angles to the line towards the head, and `xAdd` leans the tail
        // sideways a little more with each image.
        const Vector2D centre = _lastPoints[i]
                                    .add(toHead.normal().normalised(wiggle))
                                    .add(velocity)
                                    .add(rotation.multiply(_shape.xAdd * i));
        const double scale = size / TEXTURE_SIZE;
        // The transform places the image's corner, so half the size is taken off to centre it on
        // the point.
        image.setTransform({scale, 0, 0, scale, centre.x - size / 2, centre.y - size / 2});
    }
}

} // namespace qel
