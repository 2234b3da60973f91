#pragma once

#include "game/town/animals/SittingAnimal.h"

namespace qel {

/// Miaows when the ghost comes near, and follows it with its head.
class CatAnimal final : public SittingAnimal {
public:
    explicit CatAnimal(const AnimalHome& home);

    void update() override;
};

} // namespace qel
