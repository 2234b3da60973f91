/*
 * Ties the objects of a building to rigid bodies in one physics space. The constructor makes all
 * the bodies, `addHauntable` claims one for an object, and from then on the two frame methods take
 * turns. Pushes handed over in the first half act in the step of the second, and the overlaps
 * found there are reported by the next first half.
 */
#include "game/town/physics/BuildingPhysics.h"

#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/Hauntable.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qel {

namespace {

constexpr Point GRAVITY{0, 500};
constexpr double LINEAR_DRAG = 0.7;
constexpr double ANGULAR_DRAG = 0.1;
constexpr double GHOST_RADIUS = 30;

/// Beyond this angle a swinging object takes no push.
constexpr double SWING_LIMIT = 0.4;

// A new space starts with short steps, so that the objects settle gently.
constexpr double FIRST_STEP = 0.005;
constexpr double STEP_GROWTH = 0.0003;
constexpr double FULL_STEP = 0.025;
constexpr int ITERATIONS = 16;

physics::Body addGroup(physics::Space& space, const PhysicsGroup& group, const physics::Material& material) {
    std::vector<physics::Box> boxes;
    for (const PhysicsBox& box : group.boxes)
        boxes.push_back({{box.x, box.y}, box.w, box.h, box.r});
    return space.addBody({group.x, group.y}, boxes, material);
}

} // namespace

BuildingPhysics::BuildingPhysics(const BuildingData& buildingData)
    : _space(GRAVITY, LINEAR_DRAG, ANGULAR_DRAG) {
    for (const PhysicsGroup& group : buildingData.physicsHauntableList)
        _slots.push_back({addGroup(_space, group, physics::WOOD), group.id, group.room});
    // The walls take no slot, so slot numbers count objects only.
    addGroup(_space, buildingData.physicsWalls, physics::STEEL).makeStatic();
    // A slot adds at most one entry, so the list never has to grow during a frame.
    overHauntables.reserve(_slots.size());
}

void BuildingPhysics::addHauntable(Hauntable& hauntable) {
    const HauntableData& kind = hauntable.data;
    // With two bodies of the same id the first object gets the earlier one, the second the later
    // one, and a third throws.
    const auto slot = std::ranges::find_if(
        _slots, [&](const Slot& other) { return !other.hauntable && other.hauntableID == kind.hauntableID; });
    if (slot == _slots.end())
        throw Error(concat("No body is left for hauntable ", kind.hauntableID));

    physics::Body& body = slot->body;
    // Held by address, so the object has to stay in place for as long as the slots are updated.
    slot->hauntable = &hauntable;
    hauntable.physicsID = static_cast<int>(slot - _slots.begin());
    hauntable.roomID = slot->room;
    hauntable.center = Vector2D::newFromPoint(body.centre());
    hauntable.mass = body.mass();
    hauntable.position = Vector2D::newFromPoint(body.position());

    // Other move types leave the body free. A swinging one is pinned at its origin: with the
    // position at (100, 50) and the centre at (100, 90), the offset from the centre is (0, -40).
    if (kind.moveType == Hauntable::MOVE_NONE)
        body.makeStatic();
    else if (kind.moveType == Hauntable::MOVE_SIDE)
        body.forbidRotation();
    else if (kind.moveType == Hauntable::MOVE_SWING)
        _space.pin(body, hauntable.position.subtract(hauntable.center).toPoint());

    if (!kind.isSolid)
        body.makeIntangible();
}

void BuildingPhysics::updateHauntablesAndGhost() {
    _ghostPosition = GhostManager::instance().currentGhost->position.toPoint();
    overHauntables.clear();

    for (Slot& slot : _slots) {
        if (!slot.hauntable)
            continue;
        Hauntable& hauntable = *slot.hauntable;
        hauntable.position = Vector2D::newFromPoint(slot.body.position());
        hauntable.velocity = Vector2D::newFromPoint(slot.body.velocity());
        hauntable.rotation = slot.body.rotation();

        // Only the sideways part is dropped, and a push up or down still acts.
        if (hauntable.data.moveType == Hauntable::MOVE_SWING && std::abs(hauntable.rotation) > SWING_LIMIT)
            hauntable.force.x = 0;
        slot.body.applyImpulse(hauntable.force.toPoint());
        // Comes after the impulse, so a haunting object loses this push as well and enters the
        // step at rest.
        if (hauntable.isHaunting)
            slot.body.setVelocity({});

        hauntable.updateGraphics();
        // Reading the flag also clears it, so the overlap of one step is reported once.
        if (std::exchange(slot.touchesGhost, false))
            overHauntables.push_back(&hauntable);
    }
}

void BuildingPhysics::simulate() {
    // The length depends on the steps taken and not on real time: 0.008 after 10 steps, and the
    // full 0.025 from 67 steps on.
    const double seconds = FIRST_STEP + static_cast<double>(_space.stepsTaken()) * STEP_GROWTH;
    _space.step(std::min(seconds, FULL_STEP), ITERATIONS, ITERATIONS);
    // Tests the ghost's place as noted in the first half against bodies that this step has already
    // moved.
    for (Slot& slot : _slots)
        slot.touchesGhost = slot.body.overlapsCircle(_ghostPosition, GHOST_RADIUS);
}

} // namespace qel
