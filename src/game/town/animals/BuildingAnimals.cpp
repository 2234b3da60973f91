/*
 * Turns the children of a building's two animal clips into animal objects and runs them while the
 * building is loaded. Loading renders a clip to learn where its children stand, makes an animal
 * for each known name and hides the rest. In a frame the animals first set transforms and frames
 * on their shared player, and then the players render.
 */
#include "game/town/animals/BuildingAnimals.h"

#include "game/town/animals/BatAnimal.h"
#include "game/town/animals/CatAnimal.h"
#include "game/town/animals/DogAnimal.h"
#include "game/town/animals/FishAnimal.h"
#include "game/town/animals/RatAnimal.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "mokto/player/MoktoPlayer.h"

namespace qel {
namespace {

/// Null for a name of no known kind.
std::unique_ptr<AbstractAnimal> makeAnimal(const AnimalHome& home) {
    // The rest of the name is free, so "cat1" and "cat2" would both be cats.
    if (home.path.starts_with("cat"))
        return std::make_unique<CatAnimal>(home);
    if (home.path.starts_with("dog"))
        return std::make_unique<DogAnimal>(home);
    if (home.path.starts_with("rat"))
        return std::make_unique<RatAnimal>(home);
    if (home.path.starts_with("bat"))
        return std::make_unique<BatAnimal>(home);
    if (home.path.starts_with("fis"))
        return std::make_unique<FishAnimal>(home);
    return nullptr;
}

} // namespace

BuildingAnimals::BuildingAnimals(const BuildingData& buildingData, Building& building)
    : _building(building), _moktoClipBack(buildingData.animalsBackData),
      _moktoClipFore(buildingData.animalsFrontData) {}

// Defined here, where the animal and player types are complete; the header only declares them.
BuildingAnimals::~BuildingAnimals() = default;

void BuildingAnimals::load() {
    // Makes a second load start afresh instead of adding the animals twice.
    unload();
    if (_moktoClipBack) {
        moktoPlayerBack = makeAnimals(_moktoClipBack, "ab");
        layerBack = moktoPlayerBack->graphic;
    }
    if (_moktoClipFore) {
        moktoPlayerFore = makeAnimals(_moktoClipFore, "af");
        layerFore = moktoPlayerFore->graphic;
    }
}

void BuildingAnimals::unload() {
    // The animals hold references to the players, so they must go before the players do.
    _animals.clear();
    for (const auto& layer : {layerBack, layerFore}) {
        // The building has added these layers as its children, so dropping our pointers alone
        // would leave them on display.
        if (layer)
            layer->removeFromParent();
    }
    layerBack = layerFore = nullptr;
    moktoPlayerBack = nullptr;
    moktoPlayerFore = nullptr;
}

void BuildingAnimals::update() {
    for (const auto& animal : _animals)
        animal->update();
    if (moktoPlayerBack)
        moktoPlayerBack->render();
    if (moktoPlayerFore)
        moktoPlayerFore->render();
}

std::unique_ptr<MoktoPlayer> BuildingAnimals::makeAnimals(std::shared_ptr<const MoktoClip> clip,
                                                          const std::string& prefix) {
    auto player = std::make_unique<MoktoPlayer>(std::move(clip), _building.atlasNameFore, prefix);

    // Only a render finds out where the children stand.
    player->render();
    for (const std::string& name : player->getChildrenNames("")) {
        // Copied before an animal is made, and its translation becomes the animal's start
        // position.
        const Matrix placement = *player->getStateMatrix(name);
        if (auto animal = makeAnimal({name, {placement.tx, placement.ty}, _building, *player})) {
            _animals.push_back(std::move(animal));
        } else {
            player->gotoAndStop(1, name);
            player->setVisible(false, name);
        }
    }
    // Shows the frames and poses that the constructors chose, and the hiding of unknown children,
    // before the first update.
    player->render();
    return player;
}

} // namespace qel
