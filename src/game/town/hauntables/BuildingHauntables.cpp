/*
 * Creates a building's hauntable objects from its data, registers them with the physics and adds
 * them to the building's statistics. Loading puts their unhaunted graphics in the inactive layer,
 * and unloading takes them out again. The object under the ghost is chosen from the candidates
 * that the physics has gathered.
 */
#include "game/town/hauntables/BuildingHauntables.h"

#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/physics/BuildingPhysics.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace qel {

namespace {

/// Being moved about counts as one more haunt.
void addToTotals(const HauntableData& kind, BuildingStats& stats) {
    ++stats.hauntablesTotal;
    // Added once per kind, not per instance: three powers and a move type give 4, whether there is
    // one instance or five.
    stats.hauntsTotal += static_cast<int>(kind.powers.size()) + (kind.moveType != Hauntable::MOVE_NONE);
}

} // namespace

BuildingHauntables::BuildingHauntables(const BuildingData& buildingData, Building& owner)
    : building(owner), inactiveLayer(std::make_shared<Sprite>()), activeLayer(std::make_shared<Sprite>()) {
    for (const HauntableData& kind : buildingData.hauntables) {
        if (kind.instances > 0)
            addToTotals(kind, building.stats);
        for (int i = 0; i < kind.instances; ++i)
            building.physics->addHauntable(
                *hauntableList.emplace_back(std::make_unique<Hauntable>(kind, building)));
    }
    // The physics has the objects in data order by now. Sorting moves only the owning pointers, so
    // its references still hold, and instances with one ID stay in creation order.
    std::ranges::stable_sort(hauntableList, {}, [](const auto& object) { return object->data.hauntableID; });
}

BuildingHauntables::~BuildingHauntables() = default;

void BuildingHauntables::load() {
    // Emptied first, so that loading again does not leave earlier graphics in the layer.
    inactiveLayer->removeChildren();
    for (const auto& object : hauntableList) {
        object->load();
        inactiveLayer->addChild(object->unhauntedGraphic);
    }
}

void BuildingHauntables::unload() {
    inactiveLayer->removeChildren();
    for (const auto& object : hauntableList)
        object->unload();
}

void BuildingHauntables::destroy() {
    // Every object is released before the first one is destroyed.
    for (const auto& object : hauntableList)
        object->release();
    hauntableList.clear();
}

Hauntable* BuildingHauntables::getOverHauntable() const {
    const std::vector<Hauntable*>& candidates = building.physics->overHauntables;
    if (!enabled || candidates.empty())
        return nullptr;

    const Vector2D& ghost = GhostManager::instance().currentGhost->position;
    // The minimum of an empty list is undefined, hence the check above. Squared distances give the
    // same order without a root, and the first candidate wins a tie.
    return std::ranges::min(candidates, {}, [&](const Hauntable* object) {
        return object->position.subtract(ghost).lengthSqr();
    });
}

} // namespace qel
