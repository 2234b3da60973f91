/*
 * Steers by adding small pushes to a velocity, then moves, clamps and slows the animal. A ghost
 * that is within the radius and not haunting attracts it; otherwise a pull towards `startPos`
 * brings it home. Subclasses call `flock` once per update and may alter the velocity afterwards,
 * which takes effect in the next frame.
 */
#include "game/town/animals/FlockingAnimal.h"

#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <numbers>

namespace qel {
namespace {

constexpr double SETTING_OFF_SPEED = 3;
constexpr double HOMING_PULL = 0.001;
constexpr double HOMING_SPEED_MAX = 4;
constexpr double DRAG = 0.98;

/// Zero when there is no direction to steer in.
Vector2D steer(const Vector2D& direction, double weight) {
    return direction.length() > 0 ? direction.normalised(weight) : Vector2D();
}

} // namespace

FlockingAnimal::FlockingAnimal(const AnimalHome& home, std::span<const char* const> sounds, Steering steering,
                               int frames)
    : AbstractAnimal(home, sounds), _steering(steering) {
    // A random starting frame keeps animals of one kind from moving in step.
    _moktoPlayer.gotoAndPlay(1 + Random::below(frames), path);
    setOffAtRandom();
}

void FlockingAnimal::flock() {
    const Vector2D toGhost = ghost().position.subtract(position);
    if (toGhost.length() < _steering.ghostRadius && !ghost().haunting) {
        noticeGhost();
        velocity.addMod(steer(ghost().velocity, _steering.alignmentWeight));
        velocity.addMod(steer(toGhost, _steering.cohesionWeight));
        // Acts along the same line as cohesion, so only the difference counts: 0.9 - 0.5 leaves a
        // bat a pull of 0.4.
        velocity.subtractMod(steer(toGhost, _steering.separationWeight));
    } else {
        _isNearGhost = false;
        // The pull grows with distance: 500 units from home adds 0.5 to the speed in one frame.
        velocity.addMod(startPos.subtract(position).multiply(HOMING_PULL));
        velocity.upToMod(HOMING_SPEED_MAX);
    }

    position.addMod(velocity);
    if (const auto& bounds = _building.animalBounds) {
        // Only the position is held; the velocity stays, so the animal may press against an edge
        // until it is steered away.
        position.x = std::clamp(position.x, bounds->left(), bounds->right());
        position.y = std::clamp(position.y, bounds->top(), bounds->bottom());
    }
    velocity.multiplyMod(DRAG);
}

void FlockingAnimal::setOffAtRandom() {
    velocity.setFromAngle(2 * std::numbers::pi * Random::next(), SETTING_OFF_SPEED);
}

} // namespace qel
