#pragma once

#include "framework/maths/Vector2D.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class Building;
class MoktoPlayer;
class Sprite;
struct BuildingData;
struct GraphVert;
struct MoktoClip;

/// A building's doors. A door is hidden while shut, swings open while someone stands on its vert and
/// shuts again behind them. Which doors count as open outlasts an unload; their pictures do not.
class BuildingDoors {
public:
    BuildingDoors(const BuildingData& buildingData, Building& owner);
    ~BuildingDoors();

    void load();
    void unload();
    void update();

    Building& building;
    std::shared_ptr<Sprite> layer;

    /// The kind of sound of each door, such as "door_27_28" to "MetalDoor". Any other door is silent.
    std::map<std::string, std::string> doorSoundLookup;

private:
    struct Door {
        const GraphVert* vert;
        std::string name;
        std::optional<Vector2D> position = {}; ///< Taken when it first opens.
        bool isOpen = false;
    };

    void open(Door& door);
    void close(const Door& door);
    void playSound(const Door& door, const char* movement) const;

    std::shared_ptr<const MoktoClip> _moktoClip;
    std::unique_ptr<MoktoPlayer> _moktoPlayer;
    std::vector<Door> _doors;
};

} // namespace qel
