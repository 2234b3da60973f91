#pragma once

#include "platform/core/Geometry.h"

class b2Body;

namespace qel::physics {

/// A rigid body of a `Space`, whose origin is its centre of mass. This is only a handle: the space owns
/// the body, and copies of the handle all stand for the same one.
class Body {
public:
    /// Where the centre of mass is.
    Point position() const;
    Point velocity() const;
    double rotation() const;

    /// What its boxes weigh, also after the body has been made static.
    double mass() const { return _mass; }

    /// The centre of mass, measured from the origin that the body's boxes were given in.
    Point centre() const { return _centre; }

    void setVelocity(Point velocity);

    /// At the centre of mass. No impulse at all lets a resting body sleep on.
    void applyImpulse(Point impulse);

    void makeStatic();
    void forbidRotation();

    /// From now on the body collides with nothing.
    void makeIntangible();

    /// Holds for any body: moving, asleep, static or intangible.
    bool overlapsCircle(Point middle, double radius) const;

private:
    friend class Space;
    Body(b2Body& body, double mass, Point centre) : _body(&body), _mass(mass), _centre(centre) {}

    b2Body* _body;
    double _mass;
    Point _centre;
};

} // namespace qel::physics
