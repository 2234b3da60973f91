#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qel {

class AbstractAnimal;
class Building;
class MoktoPlayer;
class Sprite;
struct BuildingData;
struct MoktoClip;

/// A building's animals. They are the children of two clips, one behind the rooms and one in front, and
/// the first three letters of a child's name say what it is. They exist only while the building is loaded.
class BuildingAnimals {
public:
    BuildingAnimals(const BuildingData& buildingData, Building& building);
    ~BuildingAnimals();

    void load();
    void unload();
    void destroy() { unload(); }
    void update();

    const std::vector<std::unique_ptr<AbstractAnimal>>& animals() const { return _animals; }

    /// All four are null while unloaded, and for a clip that the building lacks.
    std::unique_ptr<MoktoPlayer> moktoPlayerBack;
    std::unique_ptr<MoktoPlayer> moktoPlayerFore;
    std::shared_ptr<Sprite> layerBack;
    std::shared_ptr<Sprite> layerFore;

private:
    std::unique_ptr<MoktoPlayer> makeAnimals(std::shared_ptr<const MoktoClip> clip,
                                             const std::string& prefix);

    Building& _building;
    std::shared_ptr<const MoktoClip> _moktoClipBack;
    std::shared_ptr<const MoktoClip> _moktoClipFore;
    std::vector<std::unique_ptr<AbstractAnimal>> _animals;
};

} // namespace qel
