/*
 * Draws the flocking movement as a fish that mirrors to its heading, tilts with its path and now
 * and then darts off.
 */
#include "game/town/animals/FishAnimal.h"

#include "platform/core/Random.h"

#include <cmath>

namespace qel {
namespace {

constexpr const char* SOUNDS[]{"FishSwim1", "FishSwim2"};
constexpr int SWIM_FRAMES = 10;
constexpr double TURNING_MARGIN = 0.1;
constexpr double TILT = 0.4;
constexpr double DART_CHANCE = 0.02;
constexpr double DART_SPEED = 5;
constexpr double DRAG = 0.99;

} // namespace

FishAnimal::FishAnimal(const AnimalHome& home)
    : FlockingAnimal(
          home, SOUNDS,
          {.ghostRadius = 180, .alignmentWeight = 0.3, .cohesionWeight = 0.4, .separationWeight = 0.3},
          SWIM_FRAMES),
      facingLeft(velocity.x < 0) {
    place(Matrix::scaling(facingLeft ? 1 : -1, 1));
}

void FishAnimal::update() {
    flock();
    // The margin keeps a fish that barely moves sideways from flipping back and forth.
    if (facingLeft ? velocity.x > TURNING_MARGIN : velocity.x < -TURNING_MARGIN)
        facingLeft = !facingLeft;

    const double forwards = facingLeft ? -1 : 1;
    // Multiplying by `forwards` measures the angle from the way the fish faces. Velocity (1, 1)
    // facing right gives 0.4 * 45 = 18 degrees, and (-1, 1) facing left gives -18.
    const double tilt = forwards * TILT * std::atan2(velocity.y, forwards * velocity.x);
    place(Matrix::scaling(-forwards, 1).then(Matrix::rotation(tilt)));

    if (Random::next() < DART_CHANCE) {
        velocity.x += DART_SPEED * (2 * Random::next() - 1);
        velocity.y += DART_SPEED * (2 * Random::next() - 1);
    }
    // Comes on top of the drag in `flock`, so about 0.97 of the speed is left after a frame.
    velocity.multiplyMod(DRAG);
}

} // namespace qel
