/*
 * Passes a handle's calls on to its Box2D body, converting lengths between the program's units and
 * the solver's metres; angles go through unchanged.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Units.h"

namespace qel::physics {

Point Body::position() const {
    return toUnits(_body->GetPosition());
}

Point Body::velocity() const {
    return toUnits(_body->GetLinearVelocity());
}

double Body::rotation() const {
    return _body->GetAngle();
}

void Body::setVelocity(Point velocity) {
    _body->SetLinearVelocity(toMetres(velocity));
}

void Body::applyImpulse(Point impulse) {
    if (impulse != Point{})
        _body->ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void Body::makeStatic() {
    _body->SetType(b2_staticBody);
}

void Body::forbidRotation() {
    _body->SetFixedRotation(true);
}

void Body::makeIntangible() {
    // Two fixtures collide only if each one's mask admits the other, so an empty mask on this side
    // is enough. Just the fixtures the body has now are changed.
    b2Filter filter;
    filter.maskBits = 0;
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(filter);
}

bool Body::overlapsCircle(Point middle, double radius) const {
    b2CircleShape circle;
    circle.m_radius = toMetres(radius);
    const b2Transform place(toMetres(middle), b2Rot(0));
    b2AABB bounds;
    circle.ComputeAABB(&bounds, place, 0);

    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The cheap test of bounding boxes spares most distant fixtures the exact one. Both look
        // at shapes alone, so collision filters and sleep play no part.
        if (b2TestOverlap(bounds, fixture->GetAABB(0)) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, _body->GetTransform()))
            return true;
    }
    return false;
}

} // namespace qel::physics
