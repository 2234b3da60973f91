#pragma once

#include "game/town/animals/FlockingAnimal.h"

namespace qel {

/// Flutters in wavering curves.
class BatAnimal final : public FlockingAnimal {
public:
    explicit BatAnimal(const AnimalHome& home);

    void update() override;

private:
    double _angularVelocity = 0;
};

} // namespace qel
