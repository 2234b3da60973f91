/*
 * Gives the running animal its squeaks, and starts it stopped on frame 1 with the alert hidden.
 */
#include "game/town/animals/RatAnimal.h"

#include "mokto/player/MoktoPlayer.h"

namespace qel {
namespace {

constexpr const char* SOUNDS[]{"RatSqueak1", "RatSqueak2", "RatSqueak3"};

} // namespace

RatAnimal::RatAnimal(const AnimalHome& home) : NodeAnimal(home, SOUNDS) {
    _moktoPlayer.gotoAndStop(1, path);
    showAlert(false);
}

} // namespace qel
