#pragma once

#include "game/town/animals/NodeAnimal.h"

namespace qel {

/// Scurries about its room, and squeaks and runs when the ghost comes near.
class RatAnimal final : public NodeAnimal {
public:
    explicit RatAnimal(const AnimalHome& home);
};

} // namespace qel
