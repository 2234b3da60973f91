#pragma once

#include "game/town/buildings/BuildingCamera.h"
#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class BuildingAnimals;
class BuildingBackground;
class BuildingDoors;
class BuildingHauntables;
class BuildingPeople;
class BuildingPhysics;
class BuildingSpecials;
class BuildingStats;
class Ghost;
class Graph;
class Image;
class MoktoPlayer;
struct BuildingData;
struct BuildingRoom;
struct MoktoClip;

/// One building of the town as a scene. A screen makes it, writes its configuration and calls `init`;
/// it is then loaded while the player's ghost is inside and unloaded when the ghost leaves. Only the
/// loaded building is updated, so everything in the others stands still.
///
/// Ghosts outlive buildings: once a building is destroyed or gone, no ghost refers to it or its objects.
class Building final : public Sprite {
public:
    static constexpr int BUILDING_MUSEUM = 1;
    static constexpr int BUILDING_HOSPITAL = 2;
    static constexpr int BUILDING_CLOCK = 3;
    static constexpr int BUILDING_THEATRE = 4;
    static constexpr int BUILDING_SHIP = 5;
    static constexpr int BUILDING_TUTORIAL = 6;

    /// Scenery that the play screen makes and that moves to whichever building loads.
    static std::shared_ptr<Image> sky, ground;
    static std::shared_ptr<const MoktoClip> signsClip;
    static std::unique_ptr<MoktoPlayer> signLeft, signRight;

    /// `record` must stay alive for as long as the building is used.
    Building(int id, std::string name, BuildingStats& record, bool isSingleLayer = false,
             bool showsGround = true, bool showsSky = true);
    ~Building() override;

    /// Reads the building's data file and makes the parts. Once, after the configuration is written.
    void init();

    /// The same, from data that is already at hand.
    void init(std::shared_ptr<const BuildingData> data);

    /// Calls back once the atlases are loaded and the layers stacked, which can be before it returns;
    /// never if the building is unloaded or destroyed first.
    void loadBuilding(std::function<void()> onLoadCallback);
    void unloadBuilding();
    void destroy();

    /// One frame. Needs a current ghost.
    void update();
    void snapCameraToGhost();

    void addGhost(Ghost& ghost);
    void removeGhost(Ghost& ghost);

    const int buildingID;
    const std::string buildingName;
    BuildingStats& stats;
    const bool singleLayer;
    const bool hasGround;
    const bool hasSky;

    // Configuration, written before `init`.
    Rect camBounds;
    int signLeftFrame = 0;
    int signRightFrame = 0;
    double signLeftOffset = 260;
    double signRightOffset = 260;
    double hudLeft = 0;
    double hudWidth = 0;
    bool lockVertical = true;
    Building* buildingLeft = nullptr;
    Building* buildingRight = nullptr;
    bool leftOfHome = false; ///< Lies left of the clock tower.
    int music = 0;
    std::optional<Rect> animalBounds;
    std::vector<int> specialsList; ///< Ids of the ghosts that hide here in human form.
    std::vector<std::string> manVoices, womVoices, boyVoices, girVoices;

    // Set when loading completes.
    std::string atlasNameBack, atlasNameMidd, atlasNameFore;

    BuildingCamera camera;

private:
    // The parts point into these two, which must therefore go after them.
    std::shared_ptr<const BuildingData> _data;
    std::vector<BuildingRoom> _rooms;

public:
    std::vector<BuildingRoom*> roomLookup; ///< By room number; entry 0 is null.
    std::vector<BuildingRoom*> roomList;

    // The parts: made by `init` and, but for the graph, null again after `destroy`.
    std::unique_ptr<Graph> graph;
    std::unique_ptr<BuildingPhysics> physics;
    std::unique_ptr<BuildingBackground> background;
    std::unique_ptr<BuildingHauntables> hauntables;
    std::unique_ptr<BuildingPeople> people;
    std::unique_ptr<BuildingSpecials> specials;
    std::unique_ptr<BuildingDoors> doors;
    std::unique_ptr<BuildingAnimals> animals;

    std::shared_ptr<Sprite> ghostLayer;
    std::vector<Ghost*> ghostList;

private:
    bool hasParts() const { return animals != nullptr; }
    std::string atlasName(const char* layer) const;
    void onAtlasesLoaded();
    void stackLayers();
    void lockGhostsIn() const;
    void scrollToCamera();

    Lifetime _loading;
};

} // namespace qel
