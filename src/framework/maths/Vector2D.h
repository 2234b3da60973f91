#pragma once

#include "platform/core/Geometry.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qel {

class DisplayObject;

/// The game's 2D vector, a plain value. x grows to the right and y downwards; angle 0 points up and
/// angles grow clockwise on screen.
///
/// An operation that yields a vector leaves the receiver alone; its twin ending in `Mod` changes the
/// receiver and returns it, so that calls chain. Whatever sets a length divides by the old one
/// unguarded: the caller rules out the zero vector.
struct Vector2D final {
    double x;
    double y;

    static const Vector2D UP, DOWN, LEFT, RIGHT, ORIGIN;

    /// A reserve of zero vectors for callers to fill ahead of need. The operations here never have to draw
    /// on it, since making a value allocates nothing.
    static std::vector<Vector2D> vectorPool;
    /// Adds that many, but with a `limit` above 0 none beyond it.
    static void addToPool(unsigned vectors, int limit = -1);
    /// Adds as many as bring the reserve up to that size.
    static void fillPool(unsigned vectors);

    constexpr Vector2D() : x(0), y(0) {}
    constexpr Vector2D(double x, double y) : x(x), y(y) {}

    static Vector2D newFromPoint(Point point) { return {point.x, point.y}; }
    static Vector2D newFromMatrix(const Matrix& mat) { return {mat.tx, mat.ty}; }
    static Vector2D newFromRectCenter(const Rect& rect) {
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    static Vector2D newFromAngle(double angle, double length = 1) {
        return {std::sin(angle) * length, -std::cos(angle) * length};
    }
    static Vector2D newFromDisplayObject(const DisplayObject& displayObject);
    /// The pointer, in that object's own coordinates.
    static Vector2D newFromMouse(const DisplayObject& displayObject);
    /// The centre of the object's bounds, in the coordinates of `context`.
    static Vector2D newFromTrueCenter(const DisplayObject& displayObject, const DisplayObject& context);

    static Vector2D interpolate(Vector2D vector1, Vector2D vector2, double t) {
        return vector1.interpolateTo(vector2, t);
    }
    static double distance(Vector2D vector1, Vector2D vector2) { return vector1.subtract(vector2).length(); }
    /// The earliest of the nearest; null when there are none.
    static const Vector2D* nearest(Vector2D position, std::span<const Vector2D> others);

    double length() const { return std::sqrt(lengthSqr()); }
    double lengthSqr() const { return x * x + y * y; }
    double angle() const { return std::atan2(x, -y); }
    double angleTo(Vector2D v) const { return v.subtract(*this).angle(); }
    double dotProduct(Vector2D v) const { return x * v.x + y * v.y; }

    bool operator==(const Vector2D&) const = default;
    bool equals(Vector2D v, double acceptRadius = 0) const {
        return acceptRadius == 0 ? *this == v : distance(*this, v) <= acceptRadius;
    }
    bool equalsNum(double otherX, double otherY) const { return x == otherX && y == otherY; }

    [[nodiscard]] Vector2D clone() const { return *this; }
    [[nodiscard]] Vector2D add(Vector2D v) const { return {x + v.x, y + v.y}; }
    [[nodiscard]] Vector2D subtract(Vector2D v) const { return {x - v.x, y - v.y}; }
    [[nodiscard]] Vector2D multiply(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] Vector2D divide(double factor) const { return {x / factor, y / factor}; }
    [[nodiscard]] Vector2D multiplyVector(Vector2D v) const { return {x * v.x, y * v.y}; }
    [[nodiscard]] Vector2D addNumbers(double dx = 0, double dy = 0) const { return {x + dx, y + dy}; }
    [[nodiscard]] Vector2D subtractNumbers(double dx = 0, double dy = 0) const { return {x - dx, y - dy}; }
    /// Turns counter-clockwise on screen: the opposite way to `rotateAbout` and to display objects.
    [[nodiscard]] Vector2D rotate(double angle) const;
    /// Turns clockwise on screen.
    [[nodiscard]] Vector2D rotateAbout(double angle, Vector2D center = {}) const;
    [[nodiscard]] Vector2D normalised(double t = 1) const { return multiply(t).divide(length()); }
    [[nodiscard]] Vector2D atLeast(double l) const { return length() >= l ? *this : normalised(l); }
    [[nodiscard]] Vector2D upTo(double l) const { return length() <= l ? *this : normalised(l); }
    [[nodiscard]] Vector2D clamp(double min, double max) const;
    [[nodiscard]] Vector2D normal(bool clockWise = true) const {
        return clockWise ? Vector2D(-y, x) : Vector2D(y, -x);
    }
    /// The mirror image in the line with this unit normal.
    [[nodiscard]] Vector2D reflect(Vector2D normal) const {
        return subtract(normal.multiply(2 * dotProduct(normal)));
    }
    [[nodiscard]] Vector2D inverseSquare() const { return normalised(1 / (length() * length())); }
    [[nodiscard]] Vector2D interpolateTo(Vector2D v, double t) const {
        return add(v.subtract(*this).multiply(t));
    }
    /// The same point, taken from one object's coordinates into another's.
    [[nodiscard]] Vector2D switchDO(const DisplayObject& from, const DisplayObject& to) const;

    Vector2D& addMod(Vector2D v) { return *this = add(v); }
    Vector2D& subtractMod(Vector2D v) { return *this = subtract(v); }
    Vector2D& multiplyMod(double factor) { return *this = multiply(factor); }
    Vector2D& divideMod(double factor) { return *this = divide(factor); }
    Vector2D& multiplyVectorMod(Vector2D v) { return *this = multiplyVector(v); }
    Vector2D& addNumbersMod(double dx = 0, double dy = 0) { return *this = addNumbers(dx, dy); }
    Vector2D& subtractNumbersMod(double dx = 0, double dy = 0) { return *this = subtractNumbers(dx, dy); }
    Vector2D& rotateMod(double angle) { return *this = rotate(angle); }
    Vector2D& rotateAboutMod(double angle, Vector2D center = {}) {
        return *this = rotateAbout(angle, center);
    }
    Vector2D& normalisedMod(double t = 1) { return *this = normalised(t); }
    Vector2D& atLeastMod(double l) { return *this = atLeast(l); }
    Vector2D& upToMod(double l) { return *this = upTo(l); }
    Vector2D& clampMod(double min, double max) { return *this = clamp(min, max); }
    Vector2D& normalMod(bool clockWise = true) { return *this = normal(clockWise); }
    Vector2D& reflectMod(Vector2D normal) { return *this = reflect(normal); }
    Vector2D& inverseSquareMod() { return *this = inverseSquare(); }
    Vector2D& interpolateToMod(Vector2D v, double t) { return *this = interpolateTo(v, t); }
    Vector2D& switchDOMod(const DisplayObject& from, const DisplayObject& to) {
        return *this = switchDO(from, to);
    }

    void setFromNumbers(double newX = 0, double newY = 0) { *this = {newX, newY}; }
    void setFromAngle(double angle, double length = 1) { *this = newFromAngle(angle, length); }
    void setFromPoint(Point point) { *this = newFromPoint(point); }
    void setFromMouse(const DisplayObject& displayObject) { *this = newFromMouse(displayObject); }
    void setFromDO(const DisplayObject& displayObject) { *this = newFromDisplayObject(displayObject); }
    void setToDO(DisplayObject& displayObject) const;
    void copy(Vector2D v) { *this = v; }
    void moveBy(Vector2D v) { addMod(v); }

    /// Halves go up, towards positive infinity.
    void roundToNearest(double nearest = 0.01);
    /// Rounds, then cuts off the floating-point noise that rounding leaves beyond that decimal place.
    void roundToPlaces(int places = 2);

    Point toPoint() const { return {x, y}; }
    std::string toString() const;

    /// For debugging: draws a cross at this point, if the object can be drawn on.
    void mark(DisplayObject& object, std::uint32_t colour = 0, double size = 1) const;
};

inline constexpr Vector2D Vector2D::UP{0, -1};
inline constexpr Vector2D Vector2D::DOWN{0, 1};
inline constexpr Vector2D Vector2D::LEFT{-1, 0};
inline constexpr Vector2D Vector2D::RIGHT{1, 0};
inline constexpr Vector2D Vector2D::ORIGIN{0, 0};

} // namespace qel
