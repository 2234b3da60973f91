#pragma once

#include "platform/core/Geometry.h"

#include <box2d/box2d.h>

namespace qel::physics {

/// The solver's tolerances and speed limit are made for lengths of about a metre.
inline constexpr double UNITS_PER_METRE = 50;

inline float toMetres(double length) {
    return static_cast<float>(length / UNITS_PER_METRE);
}

inline b2Vec2 toMetres(Point point) {
    return {toMetres(point.x), toMetres(point.y)};
}

inline Point toUnits(b2Vec2 point) {
    return {point.x * UNITS_PER_METRE, point.y * UNITS_PER_METRE};
}

} // namespace qel::physics
