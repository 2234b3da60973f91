#pragma once

#include "game/town/animals/AbstractAnimal.h"

namespace qel {

/// An animal that flies or swims freely: it swarms after a ghost that floats near, and otherwise drifts home.
class FlockingAnimal : public AbstractAnimal {
public:
    Vector2D velocity;

protected:
    struct Steering {
        double ghostRadius;
        double alignmentWeight;  ///< along the ghost's heading
        double cohesionWeight;   ///< towards the ghost
        double separationWeight; ///< away from it
    };

    /// Sets off in a random direction, somewhere among the `frames` of its animation.
    FlockingAnimal(const AnimalHome& home, std::span<const char* const> sounds, Steering steering,
                   int frames);

    /// Steers and moves for one frame.
    void flock();
    void setOffAtRandom();

private:
    Steering _steering;
};

} // namespace qel
