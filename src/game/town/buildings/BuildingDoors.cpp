/*
 * Opens and shuts doors by steering the child timelines of one clip. In each frame update()
 * renders, asks whether anyone stands on a door's vert and compares that with isOpen, so open()
 * and close() run only when the answer changes. Frame listeners finish the movement: one holds an
 * opening door at its open frame, another rewinds and hides a shut one. The player exists only
 * between load() and unload(), while the door records last as long as the object.
 */
#include "game/town/buildings/BuildingDoors.h"

#include "framework/audio/Audio.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/Hearing.h"
#include "game/town/people/BuildingPeople.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

namespace {

// The second half of a door's timeline is the first in reverse.
constexpr int OPEN_FRAME = 15;
constexpr int LAST_FRAME = 30;

constexpr int SOUND_VARIANTS = 3;
constexpr double FULL_VOLUME_DISTANCE = 50;

} // namespace

BuildingDoors::BuildingDoors(const BuildingData& buildingData, Building& owner)
    : building(owner), _moktoClip(buildingData.doorsData) {
    for (const GraphVert* vert : buildingData.vertsList) {
        // The vert pointers belong to the building data, which has to outlive this object.
        if (vert->type == GraphVert::DOOR)
            _doors.push_back({vert, vert->doorName()});
    }
}

BuildingDoors::~BuildingDoors() = default;

void BuildingDoors::load() {
    unload();
    if (!_moktoClip)
        return;
    _moktoPlayer = std::make_unique<MoktoPlayer>(_moktoClip, building.atlasNameFore, "d");
    _moktoPlayer->stopAll();
    for (const auto& name : _moktoPlayer->getChildrenNames(""))
        _moktoPlayer->setVisible(false, name);
    _moktoPlayer->render();
    layer = _moktoPlayer->graphic;
}

void BuildingDoors::unload() {
    if (layer)
        layer->removeFromParent();
    layer.reset();
    _moktoPlayer.reset();
}

void BuildingDoors::update() {
    if (!_moktoPlayer)
        return;
    _moktoPlayer->render();

    for (Door& door : _doors) {
        const bool isOccupied = !building.people->getPeopleOnVert(door.vert).empty();
        if (isOccupied && !door.isOpen)
            open(door);
        else if (!isOccupied && door.isOpen)
            close(door);
        door.isOpen = isOccupied;
    }
}

void BuildingDoors::open(Door& door) {
    _moktoPlayer->setVisible(true, door.name);
    // The place is taken once. If there is no matrix yet, the position stays empty, the door makes
    // no sound and the next opening tries again.
    if (const Matrix* place = _moktoPlayer->getStateMatrix(door.name); place && !door.position)
        door.position = Vector2D::newFromMatrix(*place);

    const int frame = _moktoPlayer->getCurrentFrame(door.name);
    // The null listener replaces the one that close() put on the last frame, so an open door does
    // not keep the step that hides it.
    _moktoPlayer->addFrameListener(nullptr, LAST_FRAME, door.name);
    if (frame == OPEN_FRAME) {
        // It was just about to swing shut.
        _moktoPlayer->stop(door.name);
    } else {
        // Reopening picks the matching frame of the opening half: a door caught at frame 20 on its
        // way shut goes on from min(20, 10) = 10, and one at frame 4 stays at 4.
        _moktoPlayer->gotoAndPlay(std::min(frame, LAST_FRAME - frame), door.name);
        // Without this stop the timeline would run on into its second half and shut the door while
        // someone is still in it.
        _moktoPlayer->addFrameListener(
            [this](const auto& path) { _moktoPlayer->gotoAndStop(OPEN_FRAME, path); }, OPEN_FRAME, door.name);
    }
    playSound(door, "Open");
}

void BuildingDoors::close(const Door& door) {
    // Rewinding to frame 1 lets the next opening start from the beginning.
    const auto onShut = [this](const auto& path) {
        _moktoPlayer->gotoAndStop(1, path);
        _moktoPlayer->setVisible(false, path);
    };
    // A fully open door goes on from 30 - 15 = 15. One that had only reached frame 6 jumps to 24,
    // which shows the same picture on the way shut.
    _moktoPlayer->gotoAndPlay(LAST_FRAME - _moktoPlayer->getCurrentFrame(door.name), door.name);
    _moktoPlayer->addFrameListener(onShut, LAST_FRAME, door.name);
    // The listener set by open() must go, or a door that starts from the open frame could be
    // caught there again.
    _moktoPlayer->addFrameListener(nullptr, OPEN_FRAME, door.name);
    playSound(door, "Close");
}

void BuildingDoors::playSound(const Door& door, const char* movement) const {
    const auto sound = doorSoundLookup.find(door.name);
    if (sound == doorSoundLookup.end() || !door.position)
        return;

    const double volume = heardVolume(*door.position, FULL_VOLUME_DISTANCE);
    const double pan = heardPan(*door.position);
    // The variants are numbered from 1. The kind "MetalDoor" with variant 2 gives
    // "sfx/doors/MetalDoorOpen2.mp3" on opening.
    const int variant = 1 + Random::below(SOUND_VARIANTS);
    Audio::sfx->playShortAudioFile(concat("sfx/doors/", sound->second, movement, variant, ".mp3"), volume, 0,
                                   pan);
}

} // namespace qel
