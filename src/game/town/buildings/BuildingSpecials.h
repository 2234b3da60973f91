#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qel {

class Building;
class Ghost;
class Image;
class MoktoPlayer;
class Sprite;
struct BuildingData;
struct MoktoClip;

/// The ghosts that hide in a building in human form. Each mutters now and then until the last power of
/// its trigger object frightens it to death; its ghost then rises from the body and counts as found.
class BuildingSpecials {
public:
    BuildingSpecials(const BuildingData& buildingData, const std::vector<int>& specialsList, Building& owner);
    ~BuildingSpecials();

    void load();
    void unload();
    void update();

    /// The last power but one of this kind of object has been used.
    void checkHauntablePreTrigger(int hauntableID);

    /// Its last power has been used.
    void checkHauntableTrigger(int hauntableID);

    Building& building;
    std::shared_ptr<Sprite> layer;

private:
    struct Special {
        Ghost* ghost;
        std::string innerPath;
        std::string ghostImagePath;
        bool isDying = false;

        bool isStanding() const;
    };

    Special* standingBy(int hauntableID);
    void release(Ghost& ghost, Image& risingImage);

    std::shared_ptr<const MoktoClip> _moktoClip;
    std::unique_ptr<MoktoPlayer> _moktoPlayer;
    std::vector<Special> _specials;
};

} // namespace qel
