#pragma once

#include "game/town/animals/AbstractAnimal.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/GraphWalker.h"

namespace qel {

/// An animal that runs about one room on the people's graph, and flees to the far side from the ghost.
class NodeAnimal : public AbstractAnimal, public GraphWalker {
public:
    void update() override;

protected:
    NodeAnimal(const AnimalHome& home, std::span<const char* const> sounds);

    void showAlert(bool visible);

private:
    /// Null between two rooms and outside them all, where the animal picks no target.
    const BuildingRoom* room() const;
    void pickNewPos();
    void fleeFrom(const Vector2D& scarePos);

    std::string _alertPath;
    int _nearCount = 0;
};

} // namespace qel
