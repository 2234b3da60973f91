#pragma once

#include "game/town/animals/FlockingAnimal.h"

namespace qel {

/// Swims in darts, tilting as it climbs and dives. It is drawn facing left.
class FishAnimal final : public FlockingAnimal {
public:
    explicit FishAnimal(const AnimalHome& home);

    void update() override;

    bool facingLeft;
};

} // namespace qel
