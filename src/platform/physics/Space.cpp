#include "platform/physics/Space.h"

#include "platform/physics/Units.h"

#include <algorithm>
#include <cmath>

namespace qel::physics {

namespace {

/// The solver cannot weigh a box with no area.
constexpr double SMALLEST_SIDE = 1.5;

double side(double length) {
    return std::max(std::abs(length), SMALLEST_SIDE);
}

double area(const Box& box) {
    return side(box.width) * side(box.height);
}

Point middle(const Box& box) {
    return Matrix::rotation(box.rotation)
        .then(Matrix::translation(box.corner.x, box.corner.y))
        .apply({box.width / 2, box.height / 2});
}

/// The solver wraps each polygon in a thin skin. The box is made smaller by that much, so that things
/// rest on the floor and not above it, and denser, so that it weighs the same.
void addFixture(b2Body& body, const Box& box, Point centreOfMass, const Material& material) {
    const float halfWidth = toMetres(side(box.width) / 2) - b2_polygonRadius;
    const float halfHeight = toMetres(side(box.height) / 2) - b2_polygonRadius;
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, toMetres(middle(box)) - toMetres(centreOfMass),
                   static_cast<float>(box.rotation));

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(material.density * area(box)) / (4 * halfWidth * halfHeight);
    fixture.friction = static_cast<float>(material.friction);
    fixture.restitution = static_cast<float>(material.elasticity);
    body.CreateFixture(&fixture);
}

struct Span {
    float least = b2_maxFloat;
    float most = -b2_maxFloat;
};

Span spanAlong(b2Vec2 axis, const b2Fixture& fixture) {
    const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
    Span span;
    for (const b2Vec2& vertex : std::span(polygon.m_vertices, static_cast<std::size_t>(polygon.m_count))) {
        const float along = b2Dot(axis, fixture.GetBody()->GetWorldPoint(vertex));
        span = {std::min(span.least, along), std::max(span.most, along)};
    }
    return span;
}

/// A body that slides over the seam between two boxes of a floor meets the second one's side, skin to
/// skin, and would stop dead. Such a contact, with no width to it, is ignored.
class SeamFilter final : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 tangent = manifold.normal.Skew();
        const Span first = spanAlong(tangent, *contact->GetFixtureA());
        const Span second = spanAlong(tangent, *contact->GetFixtureB());
        if (std::min(first.most, second.most) - std::max(first.least, second.least) < b2_linearSlop)
            contact->SetEnabled(false);
    }
};

} // namespace

struct Space::World {
    explicit World(Point gravity) : world(toMetres(gravity)) {
        world.SetContactListener(&seamFilter);
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
    }

    SeamFilter seamFilter;
    b2World world;
    b2Body* ground; ///< Has no shape; it is what bodies are pinned to.
};

Space::Space(Point gravity, double linearDrag, double angularDrag)
    : _world(std::make_unique<World>(gravity)), _linearDrag(linearDrag), _angularDrag(angularDrag) {}

Space::~Space() = default;

Body Space::addBody(Point origin, std::span<const Box> boxes, const Material& material) {
    double totalArea = 0;
    for (const Box& box : boxes)
        totalArea += area(box);
    Point centre;
    for (const Box& box : boxes) {
        centre.x += middle(box).x * area(box) / totalArea;
        centre.y += middle(box).y * area(box) / totalArea;
    }

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(Point{origin.x + centre.x, origin.y + centre.y});
    definition.linearDamping = static_cast<float>(_linearDrag);
    definition.angularDamping = static_cast<float>(_angularDrag);
    b2Body& body = *_world->world.CreateBody(&definition);
    for (const Box& box : boxes)
        addFixture(body, box, centre, material);
    return {body, totalArea * material.density, centre};
}

void Space::pin(const Body& body, Point pivot) {
    b2RevoluteJointDef joint;
    joint.Initialize(_world->ground, body._body, toMetres(pivot));
    _world->world.CreateJoint(&joint);
}

void Space::step(double seconds, int velocityIterations, int positionIterations) {
    _world->world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    ++_stepsTaken;
}

} // namespace qel::physics
