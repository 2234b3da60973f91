/*
 * Turns a building's clips into up to five layer sprites, each drawn by a player of its own.
 * load() makes the players, draws each once and flattens the still layers; from then on update()
 * renders only the foreground, and unload() detaches the sprites and drops the players. A layer
 * whose clip is null has a null player and a null sprite, so each step checks for that.
 */
#include "game/town/buildings/BuildingBackground.h"

#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "mokto/player/MoktoPlayer.h"

namespace qel {

namespace {

std::unique_ptr<MoktoPlayer> makePlayer(const std::shared_ptr<const MoktoClip>& clip,
                                        const std::string& atlas, const std::string& prefix) {
    return clip ? std::make_unique<MoktoPlayer>(clip, atlas, prefix) : nullptr;
}

std::shared_ptr<Sprite> drawLayer(MoktoPlayer* player) {
    if (!player)
        return nullptr;
    player->render();
    return player->graphic;
}

void dropLayer(std::unique_ptr<MoktoPlayer>& player, std::shared_ptr<Sprite>& layer) {
    // Resetting the pointers alone would not take the sprite off its parent, so it is detached
    // while the pointer still holds it.
    if (layer)
        layer->removeFromParent();
    layer.reset();
    player.reset();
}

} // namespace

BuildingBackground::BuildingBackground(const BuildingData& buildingData, Building& building)
    : _data(buildingData), _building(building) {}

BuildingBackground::~BuildingBackground() = default;

void BuildingBackground::load() {
    // Loading twice starts afresh: the old sprites leave their parents before new ones take over
    // the pointers.
    unload();
    const std::string& fore = _building.atlasNameFore;
    _roomsBG2Player = makePlayer(_data.roomsBG2Data, fore, "b");
    _roomsBGPlayer = makePlayer(_data.roomsBGData, fore, "b");
    _roomsPlayer = makePlayer(_data.roomsData, _building.atlasNameBack, "r");
    _foregroundPlayer = makePlayer(_data.foregroundData, fore, "f");
    _wallsPlayer = makePlayer(_data.wallsData, fore, "w");
    if (_roomsPlayer)
        _roomsPlayer->stopAll();

    roomsBG2Layer = drawLayer(_roomsBG2Player.get());
    roomsBGLayer = drawLayer(_roomsBGPlayer.get());
    roomsLayer = drawLayer(_roomsPlayer.get());
    foregroundLayer = drawLayer(_foregroundPlayer.get());
    wallsLayer = drawLayer(_wallsPlayer.get());

    // The foreground is left out because update() goes on rendering it. The list copies shared
    // pointers, not sprites, so flatten() acts on the same sprites that the members hold.
    for (const auto& layer : {roomsBG2Layer, roomsBGLayer, roomsLayer, wallsLayer}) {
        if (layer)
            layer->flatten();
    }
}

void BuildingBackground::unload() {
    dropLayer(_roomsBG2Player, roomsBG2Layer);
    dropLayer(_roomsBGPlayer, roomsBGLayer);
    dropLayer(_roomsPlayer, roomsLayer);
    dropLayer(_foregroundPlayer, foregroundLayer);
    dropLayer(_wallsPlayer, wallsLayer);
}

void BuildingBackground::update() {
    if (_foregroundPlayer)
        _foregroundPlayer->render();
}

} // namespace qel
