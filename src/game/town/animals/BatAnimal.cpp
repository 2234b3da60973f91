/*
 * Adds a wavering flight to the shared flocking: the bat moves and is drawn first, then its
 * velocity is turned for the next frame.
 */
#include "game/town/animals/BatAnimal.h"

#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr const char* SOUNDS[]{"BatFlap1", "BatFlap2"};
constexpr int FLAP_FRAMES = 36;
constexpr double NEW_HEADING_CHANCE = 0.005;
constexpr double WAVER = 0.05;
constexpr double WAVER_DRAG = 0.9;

} // namespace

BatAnimal::BatAnimal(const AnimalHome& home)
    : FlockingAnimal(
          home, SOUNDS,
          {.ghostRadius = 300, .alignmentWeight = 0.4, .cohesionWeight = 0.9, .separationWeight = 0.5},
          FLAP_FRAMES) {}

void BatAnimal::update() {
    flock();
    place();
    if (Random::next() < NEW_HEADING_CHANCE) {
        setOffAtRandom();
    } else {
        // The random nudges add up while the drag pulls the turn back to zero, so it stays within
        // 0.45 either way, where 0.9 * (0.45 + 0.05) is 0.45 again.
        _angularVelocity = (_angularVelocity + WAVER * (2 * Random::next() - 1)) * WAVER_DRAG;
        velocity.rotateMod(_angularVelocity);
    }
}

} // namespace qel
