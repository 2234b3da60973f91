#pragma once

#include <memory>

namespace qel {

class Building;
class MoktoPlayer;
class Sprite;
struct BuildingData;

/// The five painted layers of a building. Only the foreground moves; the others are drawn once, when the
/// building loads, and flattened.
class BuildingBackground {
public:
    BuildingBackground(const BuildingData& buildingData, Building& building);
    ~BuildingBackground();

    void load();
    void unload();
    void update();

    /// Null while not loaded.
    MoktoPlayer* roomsPlayer() const { return _roomsPlayer.get(); }

    /// Null while not loaded, and where the building has no such layer.
    std::shared_ptr<Sprite> roomsBG2Layer, roomsBGLayer, roomsLayer, foregroundLayer, wallsLayer;

private:
    const BuildingData& _data;
    Building& _building;
    std::unique_ptr<MoktoPlayer> _roomsBG2Player, _roomsBGPlayer, _roomsPlayer, _foregroundPlayer,
        _wallsPlayer;
};

} // namespace qel
