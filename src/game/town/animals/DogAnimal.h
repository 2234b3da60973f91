#pragma once

#include "game/town/animals/SittingAnimal.h"

namespace qel {

/// Looks about and barks now and then, ghost or no ghost.
class DogAnimal final : public SittingAnimal {
public:
    explicit DogAnimal(const AnimalHome& home);

    void update() override;
};

} // namespace qel
