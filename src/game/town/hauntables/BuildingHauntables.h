#pragma once

#include <memory>
#include <vector>

namespace qel {

class Building;
class Hauntable;
class Sprite;
struct BuildingData;

/// All the objects of a building that can be possessed, and the two layers they are drawn in. Making it
/// adds their kinds and haunts to the building's totals.
class BuildingHauntables {
public:
    BuildingHauntables(const BuildingData& buildingData, Building& owner);
    ~BuildingHauntables();

    void load();
    void unload();
    void destroy();

    /// The nearest of the objects that the current ghost is over, or null.
    Hauntable* getOverHauntable() const;

    Building& building;

    /// While false no object can be chosen, and a ghost inside one is forced out.
    bool enabled = true;

    std::shared_ptr<Sprite> inactiveLayer;                 ///< The still images.
    std::shared_ptr<Sprite> activeLayer;                   ///< The animation of the possessed object.
    std::vector<std::unique_ptr<Hauntable>> hauntableList; ///< Sorted by hauntable id.
};

} // namespace qel
