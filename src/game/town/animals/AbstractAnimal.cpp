/*
 * Supplies what the animal kinds share: where an animal stands, whether it has noticed the ghost,
 * its sounds, and its place in the clip. A subclass's update moves `position` and may call
 * `place`, which hands a matrix to the shared player; the change is drawn when BuildingAnimals
 * renders that player.
 */
#include "game/town/animals/AbstractAnimal.h"

#include "framework/audio/Audio.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/Hearing.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {
namespace {

constexpr double FULL_VOLUME_DISTANCE = 75;
constexpr double FAINTEST_VOLUME = 0.1;

} // namespace

AbstractAnimal::AbstractAnimal(const AnimalHome& home, std::span<const char* const> sounds)
    : path(home.path), startPos(home.startPos), position(home.startPos), _building(home.building),
      _moktoPlayer(home.moktoPlayer), _sounds(sounds), _pathID(home.moktoPlayer.getPathID(home.path)) {}

void AbstractAnimal::playSoundEffect() const {
    const double volume = heardVolume(position, FULL_VOLUME_DISTANCE);
    if (volume > FAINTEST_VOLUME)
        Audio::sfx->playShortAudioFile(concat("sfx/animals/", _sounds[Random::below(_sounds.size())], ".mp3"),
                                       volume);
}

const Ghost& AbstractAnimal::ghost() {
    return *GhostManager::instance().currentGhost;
}

void AbstractAnimal::noticeGhost() {
    // The flag is tested before it is set, so a stay near the ghost makes one sound until a
    // subclass clears it.
    if (!_isNearGhost)
        playSoundEffect();
    _isNearGhost = true;
}

void AbstractAnimal::place(const Matrix& pose) {
    // Only the distance moved goes into the matrix: from (200, 50) to (230, 40) gives (30, -10).
    // It is applied after the pose, so mirroring doesn't flip it.
    const Vector2D offset = position.subtract(startPos);
    *_posTransform = pose.then(Matrix::translation(offset.x, offset.y));
    _moktoPlayer.setTransformByID(_posTransform, _pathID);
}

} // namespace qel
