/*
 * Controls the separate head clip below the animal's own path; subclasses decide when to look
 * about or choose a frame.
 */
#include "game/town/animals/SittingAnimal.h"

#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double TURN_HEAD_CHANCE = 0.01;

} // namespace

SittingAnimal::SittingAnimal(const AnimalHome& home, std::span<const char* const> sounds)
    : AbstractAnimal(home, sounds), _headPath(path + ".head") {
    // Frames count from 1, so the random 0 to 19 becomes 1 to 20.
    showHead(1 + Random::below(HEAD_FRAMES));
}

void SittingAnimal::lookAbout() {
    if (Random::next() < TURN_HEAD_CHANCE)
        showHead(1 + Random::below(HEAD_FRAMES));
}

void SittingAnimal::showHead(int frame) {
    _moktoPlayer.gotoAndStop(frame, _headPath);
}

} // namespace qel
