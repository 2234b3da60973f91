/*
 * Runs a building from its data to its display. `init` makes the rooms and parts, `loadBuilding`
 * fetches the atlases, and once they are in, the parts load, their layers are stacked and the
 * ghosts' limits and camera bounds are set. A frame then updates the parts, lets the camera follow
 * the current ghost and scrolls the whole sprite the opposite way. Unloading keeps the parts for
 * another load, whereas `destroy` drops them. The scenery and the ghosts' limits are static, so
 * they serve one building at a time.
 */
#include "game/town/buildings/Building.h"

#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureManager.h"
#include "game/QelConfig.h"
#include "game/data/BuildingStats.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/BuildingBackground.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/buildings/BuildingSpecials.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/Graph.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/physics/BuildingPhysics.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace qel {

namespace {

constexpr double VIEW_WIDTH = 1280;
constexpr double VIEW_HEIGHT = 720;

/// How far inside the camera's bounds the ghosts are sprung back.
constexpr double LOCK_INSET = 100;

constexpr const char* ATLAS_LAYERS[] = {"Back", "Midd", "Fore"};

/// How far left of the view the ground begins.
constexpr double GROUND_MARGIN = 100;

/// The share of the camera's movement that the sky goes along with, and where it is with the camera at 0.
constexpr Point SKY_FOLLOW{0.9, 0.7};
constexpr Point SKY_ORIGIN{-757.5, -905.25};

void placeSign(MoktoPlayer& sign, int frame, double x) {
    sign.gotoAndStop(frame);
    sign.render();
    sign.graphic->setX(x);
}

} // namespace

std::shared_ptr<Image> Building::sky, Building::ground;
std::shared_ptr<const MoktoClip> Building::signsClip;
std::unique_ptr<MoktoPlayer> Building::signLeft, Building::signRight;

Building::Building(int id, std::string name, BuildingStats& record, bool isSingleLayer, bool showsGround,
                   bool showsSky)
    : buildingID(id), buildingName(std::move(name)), stats(record), singleLayer(isSingleLayer),
      hasGround(showsGround), hasSky(showsSky), camera(VIEW_WIDTH, VIEW_HEIGHT),
      ghostLayer(std::make_shared<Sprite>()) {
    camera.setSpring(BuildingCamera::FLOATING);
}

Building::~Building() {
    // Needed even after `destroy`, since a ghost may have been added since then.
    GhostManager::instance().forget(*this);
}

void Building::init() {
    const std::string file = "town/buildings/" + buildingName + "/buildingData.amf";
    init(std::make_shared<BuildingData>(BuildingData::getFromAmfFile(file)));
}

void Building::init(std::shared_ptr<const BuildingData> data) {
    _data = std::move(data);

    // The lookup, the list and the parts keep pointers into this vector, so it must not grow or be
    // replaced afterwards.
    _rooms = BuildingRoom::makeAll();
    // Fills entry 0 so that room numbers, which start at 1, index the lookup directly.
    roomLookup.push_back(nullptr);
    for (BuildingRoom& room : _rooms) {
        roomLookup.push_back(&room);
        roomList.push_back(&room);
    }

    background = std::make_unique<BuildingBackground>(*_data, *this);
    graph = std::make_unique<Graph>(*_data, _rooms);
    physics = std::make_unique<BuildingPhysics>(*_data);
    hauntables = std::make_unique<BuildingHauntables>(*_data, *this);
    people = std::make_unique<BuildingPeople>(stats.regular, *this);
    specials = std::make_unique<BuildingSpecials>(*_data, specialsList, *this);
    doors = std::make_unique<BuildingDoors>(*_data, *this);
    animals = std::make_unique<BuildingAnimals>(*_data, *this);
}

void Building::loadBuilding(std::function<void()> onLoadCallback) {
    std::vector<std::string> names{atlasName("Fore")};
    // A single-layer building loads just its "Fore" atlas; the others load three, in the order
    // back, middle, front.
    if (!singleLayer)
        names.insert(names.begin(), {atlasName("Back"), atlasName("Midd")});

    TextureManager::loadAtlasBatch(std::move(names),
                                   _loading.guard([this, onLoad = std::move(onLoadCallback)] {
                                       onAtlasesLoaded();
                                       if (onLoad)
                                           onLoad();
                                   }));
}

std::string Building::atlasName(const char* layer) const {
    // With a single layer the three names come out the same, so parts can ask for a layer without
    // knowing the difference.
    return buildingName + (singleLayer ? "Fore" : layer);
}

void Building::onAtlasesLoaded() {
    // Set before the parts load, because they read them: the animals make their players with
    // `atlasNameFore`.
    atlasNameBack = atlasName("Back");
    atlasNameMidd = atlasName("Midd");
    atlasNameFore = atlasName("Fore");

    background->load();
    hauntables->load();
    specials->load();
    doors->load();
    animals->load();

    // The signs are shared, so their frame and place are set anew for the building that loads.
    // With a left bound of 0 and the default offset, the left sign stands at 260.
    if (signLeft && signRight) {
        placeSign(*signLeft, signLeftFrame, camBounds.left() + signLeftOffset);
        placeSign(*signRight, signRightFrame, camBounds.right() - signRightOffset);
    }
    // Has to follow the loading above, as the animals' layers are null until then.
    stackLayers();

    for (Ghost* ghost : ghostList)
        ghost->building = this;
    lockGhostsIn();
    camera.setBounds(camBounds.left(), camBounds.right(), camBounds.top(), camBounds.bottom());
}

void Building::stackLayers() {
    // Later entries are drawn over earlier ones, so the ghosts appear in front of the rooms but
    // behind the walls layer. An entry is null where the building lacks that layer, and is
    // skipped.
    const std::shared_ptr<DisplayObject> backToFront[] = {
        hasSky ? sky : nullptr,
        hasGround ? ground : nullptr,
        signLeft ? signLeft->graphic : nullptr,
        signRight ? signRight->graphic : nullptr,
        background->roomsBG2Layer,
        animals->layerBack,
        people->background2Layer,
        background->roomsBGLayer,
        people->background1Layer,
        background->roomsLayer,
        hauntables->inactiveLayer,
        hauntables->activeLayer,
        animals->layerFore,
        specials->layer,
        people->foregroundLayer,
        doors->layer,
        background->foregroundLayer,
        ghostLayer,
        background->wallsLayer,
    };
    for (const auto& layer : backToFront) {
        if (layer)
            addChild(layer);
    }
}

void Building::lockGhostsIn() const {
    // A side without a neighbour is locked, so a ghost can leave only towards another building.
    Ghost::leftLock = !buildingLeft;
    Ghost::rightLock = !buildingRight;
    Ghost::verticalLock = lockVertical;
    // With bounds from 0 to 3000, the edges lie at 100 and 2900.
    Ghost::lockEdgeLeft = camBounds.left() + LOCK_INSET;
    Ghost::lockEdgeRight = camBounds.right() - LOCK_INSET;
    Ghost::lockEdgeTop = camBounds.top() + LOCK_INSET;
    Ghost::lockEdgeBottom = camBounds.bottom() - LOCK_INSET;
}

void Building::unloadBuilding() {
    // Comes before the check for parts, so that a load in progress is called off in either case.
    _loading.end();
    if (!hasParts())
        return;
    // People and physics have no unloading step here; they keep their state until `destroy`.
    background->unload();
    hauntables->unload();
    specials->unload();
    doors->unload();
    animals->unload();
    for (const char* layer : ATLAS_LAYERS)
        TextureManager::unloadAtlas(buildingName + layer);
}

void Building::destroy() {
    unloadBuilding();
    // Ghosts must let go of the building and its objects before the parts below are freed.
    GhostManager::instance().forget(*this);
    for (const char* layer : ATLAS_LAYERS)
        TextureManager::destroyAtlas(buildingName + layer);
    if (!hasParts())
        return;

    // These two are wound up while the other parts still exist; only then are the parts freed one
    // by one.
    hauntables->destroy();
    people->destroy();
    background.reset();
    hauntables.reset();
    people.reset();
    physics.reset();
    specials.reset();
    doors.reset();
    // `hasParts` tests this pointer, so a second `destroy` stops at the check above, and `update`
    // moves only the camera.
    animals.reset();
}

void Building::update() {
    if (hasParts()) {
        physics->updateHauntablesAndGhost();
        physics->simulate();
        specials->update();
        // People and doors move in fixed steps and may take several in a frame; physics, specials,
        // background and animals are updated once.
        for (int i = 0; i < QelConfig::stepsPerFrame(); ++i)
            people->update();
        background->update();
        for (int i = 0; i < QelConfig::stepsPerFrame(); ++i)
            doors->update();
        animals->update();
    }

    const Vector2D& ghost = GhostManager::instance().currentGhost->position;
    // Comes after the physics, so the camera follows where the ghost is in this frame.
    camera.follow(ghost.x, ghost.y);
    scrollToCamera();
}

void Building::snapCameraToGhost() {
    const Vector2D& ghost = GhostManager::instance().currentGhost->position;
    camera.snapTo(ghost.x, ghost.y);
    scrollToCamera();
}

void Building::scrollToCamera() {
    // The children keep their own coordinates and the building moves instead: a camera at (300,
    // 100) puts it at (-300, -100).
    setPosition(-camera.x(), -camera.y());

    // The ground is only a strip, so it travels with the view and follows it down below ground level.
    const Rect& view = ResizableStage::viewport;
    if (ground) {
        // In a 1280 by 720 view with the camera at (1000, 500), the ground goes to x = 1000 - 640
        // - 100 = 260 and y = 500 - 360 = 140. With the camera at y = 200 the result would be
        // negative, so it stays at 0.
        ground->setPosition(camera.x() - view.width * 0.5 - GROUND_MARGIN,
                            std::max(camera.y() - view.height * 0.5, 0.0));
    }
    if (sky)
        sky->setPosition(SKY_ORIGIN.x + SKY_FOLLOW.x * camera.x(), SKY_ORIGIN.y + SKY_FOLLOW.y * camera.y());
}

void Building::addGhost(Ghost& ghost) {
    // A ghost that is already here is left alone, so it can't enter `ghostList` twice.
    if (ghost.graphics->parent() == ghostLayer.get())
        return;
    ghostLayer->addChild(ghost.graphics);
    ghost.building = this;
    ghostList.push_back(&ghost);
}

void Building::removeGhost(Ghost& ghost) {
    ghostLayer->removeChild(*ghost.graphics);
    // Takes the ghost off the list and the layer, but leaves its `building` pointer as it was;
    // `addGhost` sets it when the ghost enters another building.
    std::erase(ghostList, &ghost);
}

} // namespace qel
