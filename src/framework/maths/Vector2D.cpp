/*
 * Turns, limits, rounds and compares points by plain arithmetic on x and y, and grows one shared
 * pool of zero vectors. The two rounding methods change the receiver, the decimal one trimming as
 * text what the step-based one yields. The other instance methods leave the receiver alone.
 */
#include "framework/maths/Vector2D.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

namespace {

// The fixed notation is cut behind the wanted digits and read back: with 2 places,
// 0.30000000000000004 becomes 0.30 and so 0.3. A text without a point stays whole.
double cutToPlaces(double number, int places) {
    constexpr std::size_t longestPlainDouble = 400;
    char text[longestPlainDouble];
    char* end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr;
    char* point = std::find(text, end, '.');
    if (end - point > places + 1)
        end = places > 0 ? point + 1 + places : point;
    std::from_chars(text, end, number);
    return number;
}

} // namespace

std::vector<Vector2D> Vector2D::vectorPool;

void Vector2D::addToPool(unsigned vectors, int limit) {
    const auto wanted = static_cast<unsigned>(vectorPool.size()) + vectors;
    fillPool(limit > 0 ? std::min(wanted, static_cast<unsigned>(limit)) : wanted);
}

// Never shrinks the pool: with 10 vectors and a limit of 5, addToPool asks for 5 here and 10
// remain.
void Vector2D::fillPool(unsigned vectors) {
    vectorPool.resize(std::max<std::size_t>(vectorPool.size(), vectors));
}

const Vector2D* Vector2D::nearest(Vector2D position, std::span<const Vector2D> others) {
    const auto found =
        std::ranges::min_element(others, {}, [&](Vector2D v) { return distance(position, v); });
    return found != others.end() ? &*found : nullptr;
}

Vector2D Vector2D::rotate(double angle) const {
    const double cosine = std::cos(angle), sine = std::sin(angle);
    return {x * cosine + y * sine, y * cosine - x * sine};
}

Vector2D Vector2D::rotateAbout(double angle, Vector2D center) const {
    return subtract(center).rotate(-angle).add(center);
}

Vector2D Vector2D::clamp(double min, double max) const {
    if (lengthSqr() < min * min)
        return normalised(min);
    return lengthSqr() > max * max ? normalised(max) : *this;
}

void Vector2D::roundToNearest(double nearest) {
    // With a step of 5, 12.5 gives floor(3.0) and so 15.
    x = std::floor(x / nearest + 0.5) * nearest;
    y = std::floor(y / nearest + 0.5) * nearest;
}

void Vector2D::roundToPlaces(int places) {
    roundToNearest(std::pow(0.1, places));
    x = cutToPlaces(x, places);
    y = cutToPlaces(y, places);
}

std::string Vector2D::toString() const {
    return concat("V2D[", x, ", ", y, "]");
}

} // namespace qel
