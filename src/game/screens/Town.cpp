/*
 * Builds the street: the shared scenery, then a building for each row of the town plan, then the
 * links between neighbours and the slots of BuildingManager. All of it is reached through static
 * members, so two instances at once would overwrite each other. The destructor empties the slots
 * and the scenery but keeps the parsed sign and people clips, which the next instance uses again.
 */
#include "game/screens/Town.h"

#include "game/data/BuildingStats.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/buildings/BuildingManager.h"
#include "game/town/people/Person.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"

#include <array>

namespace qel {

namespace {

constexpr Point SKY_SCALE{0.75, 0.9};
constexpr double GROUND_WIDTH = 1400;
constexpr double GROUND_X = -650;
constexpr double SIGN_Y = 2;

/// In the order of the town plan.
constexpr std::array SLOTS{&BuildingManager::museum, &BuildingManager::hospital, &BuildingManager::clockTower,
                           &BuildingManager::theatre, &BuildingManager::ship};

std::shared_ptr<Image> makeOpaque(std::string_view textureName) {
    auto image = makeImage(atlases::SKY_GROUND_SIGNS, textureName);
    image->setBlendMode(BlendMode::None);
    return image;
}

void makeScenery() {
    Building::sky = makeOpaque("sky");
    Building::sky->setScale(SKY_SCALE.x, SKY_SCALE.y);
    Building::ground = makeOpaque("ground");
    Building::ground->setWidth(GROUND_WIDTH);
    Building::ground->setX(GROUND_X);

    if (!Building::signsClip)
        Building::signsClip = MoktoFormatter::getFromAmfFile("town/signs/signs.amf");
    // Both signs play the one parsed clip, but each has a player of its own and so can stand on a
    // different frame.
    for (auto* sign : {&Building::signLeft, &Building::signRight}) {
        *sign = std::make_unique<MoktoPlayer>(Building::signsClip, atlases::SKY_GROUND_SIGNS.name, "sig");
        (*sign)->graphic->setY(SIGN_Y);
    }
}

// Every row must carry stats, since the pointer is dereferenced unchecked. The plan's values go in
// before init(), the door sounds after it.
std::shared_ptr<Building> makeBuilding(const BuildingPlan& plan) {
    auto building = std::make_shared<Building>(plan.id, plan.name, *plan.stats, plan.singleLayer,
                                               plan.hasGround, plan.hasSky);
    building->manVoices = plan.manVoices;
    building->womVoices = plan.womVoices;
    building->boyVoices = plan.boyVoices;
    building->girVoices = plan.girVoices;
    building->specialsList = plan.specialsList;
    building->camBounds = plan.camBounds;
    building->signLeftFrame = plan.signLeftFrame;
    building->signRightFrame = plan.signRightFrame;
    building->signLeftOffset = plan.signLeftOffset;
    building->signRightOffset = plan.signRightOffset;
    building->hudLeft = plan.hudLeft;
    building->hudWidth = plan.hudWidth;
    building->leftOfHome = plan.leftOfHome;
    building->music = plan.music;
    building->animalBounds = plan.animalBounds;

    // The building counts its objects afresh, so a loaded game's totals must not be added to.
    building->stats.hauntablesTotal = 0;
    building->stats.hauntsTotal = 0;
    building->init();
    building->doors->doorSoundLookup = plan.doorSounds;
    return building;
}

} // namespace

Town::Town() {
    makeScenery();
    if (!Person::moktoClip)
        Person::moktoClip = MoktoFormatter::getFromAmfFile("town/people/people.amf");
    Person::atlasName = atlases::PEOPLE_GHOSTS.name;

    // The slots are filled only once all five are made: a damaged data file must leave none behind.
    std::vector<std::shared_ptr<Building>> street;
    for (const BuildingPlan& plan : townPlan())
        street.push_back(makeBuilding(plan));
    // Row i goes into slot i, so the plan and SLOTS must keep the same order; a row too many makes
    // `at()` throw.
    for (std::size_t i = 0; i < street.size(); ++i) {
        // The neighbours are plain pointers that own nothing; the slots keep the buildings alive.
        // Of five, number 0 has no left neighbour and number 4 no right one.
        street[i]->buildingLeft = i > 0 ? street[i - 1].get() : nullptr;
        street[i]->buildingRight = i + 1 < street.size() ? street[i + 1].get() : nullptr;
        *SLOTS.at(i) = street[i];
    }
}

Town::~Town() {
    // Each slot is dereferenced unchecked, so all must still be filled. A building leaves the
    // display before it is destroyed, and the scenery goes after the buildings that share it.
    for (auto* slot : SLOTS) {
        (*slot)->removeFromParent();
        (*slot)->destroy();
        slot->reset();
    }
    Building::signLeft.reset();
    Building::signRight.reset();
    Building::sky.reset();
    Building::ground.reset();
}

} // namespace qel
