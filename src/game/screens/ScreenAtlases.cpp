/*
 * Builds the atlas entries that follow a naming pattern, and the lists that the tutorial and the
 * play screen register. The atlas name and the asset id come from the same parts, so the asset
 * files must keep to that pattern too.
 */
#include "game/screens/ScreenAtlases.h"

#include "game/screens/TownPlan.h"
#include "game/screens/TutorialSteps.h"
#include "platform/core/Text.h"

namespace qel::atlases {

namespace {

// For a building named "tutorial" and the layer "Fore" this gives "tutorialFore" in
// "town/buildings/tutorial/tutorialFore".
AtlasEntry buildingLayer(const BuildingPlan& building, const char* layer, std::vector<std::string> prefixes) {
    const std::string name = concat(building.name, layer);
    return {name, concat("town/buildings/", building.name, "/", name), std::move(prefixes)};
}

} // namespace

AtlasEntry hauntable(int hauntableID) {
    return {concat("hauntable", hauntableID), concat("town/hauntables/haunt", hauntableID), {"h"}};
}

std::vector<AtlasEntry> tutorial() {
    return {TUTORIAL, HUD, TUTORIAL_BUILDING, hauntable(TUTORIAL_HAUNTABLE)};
}

std::vector<AtlasEntry> town() {
    std::vector<AtlasEntry> list{SKY_GROUND_SIGNS, PEOPLE_GHOSTS, HUD};
    for (const BuildingPlan& building : townPlan()) {
        if (building.singleLayer) {
            list.push_back(buildingLayer(building, "Fore", {"ab", "af", "r", "w", "g", "t"}));
        } else {
            list.push_back(buildingLayer(building, "Back", {"r"}));
            list.push_back(buildingLayer(building, "Midd", {"s", "u"}));
            list.push_back(buildingLayer(building, "Fore", {"ab", "af", "w", "b", "d", "f"}));
        }
    }
    // Both ends count: 1 to 141 without 66 makes 140 entries.
    for (int id = 1; id <= LAST_HAUNTABLE; ++id) {
        if (id != UNUSED_HAUNTABLE)
            list.push_back(hauntable(id));
    }
    return list;
}

} // namespace qel::atlases
