#pragma once

#include "platform/core/Geometry.h"
#include "platform/physics/Body.h"

#include <memory>
#include <span>

namespace qel::physics {

struct Material {
    double density = 1; ///< Mass of a square unit.
    double friction = 0;
    double elasticity = 0;
};

inline constexpr Material WOOD{.density = 0.0007, .friction = 0.4, .elasticity = 0.2};
inline constexpr Material STEEL{.density = 0.0078, .friction = 0.5, .elasticity = 0.1};

/// The rectangle from (0, 0) to (width, height), turned about (0, 0) and then moved to `corner`.
struct Box {
    Point corner;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

/// A world of rigid bodies made of boxes. Lengths are design units, times are seconds, and angles turn
/// from the x axis towards the y axis.
class Space {
public:
    /// The drags are the share of its speed that a body loses in a second.
    Space(Point gravity, double linearDrag, double angularDrag);
    ~Space();

    /// Adds a dynamic body whose boxes are measured from `origin`.
    Body addBody(Point origin, std::span<const Box> boxes, const Material& material);

    /// Lets the body only turn about the point of the world where `pivot` is now.
    void pin(const Body& body, Point pivot);

    void step(double seconds, int velocityIterations, int positionIterations);
    long stepsTaken() const { return _stepsTaken; }

private:
    struct World;
    std::unique_ptr<World> _world;
    double _linearDrag;
    double _angularDrag;
    long _stepsTaken = 0;
};

} // namespace qel::physics
