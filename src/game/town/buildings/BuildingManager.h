#pragma once

#include <memory>

namespace qel {

class Building;

/// The five buildings of the town, for as long as the play screen lives.
class BuildingManager {
public:
    static inline std::shared_ptr<Building> museum, hospital, clockTower, theatre, ship;
};

} // namespace qel
