/*
 * Turns the head at random and barks on about one update in 500; a bark too faint to hear is
 * dropped by `playSoundEffect`.
 */
#include "game/town/animals/DogAnimal.h"

#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr const char* SOUNDS[]{"DogBark1", "DogBark2", "DogBark3"};
constexpr double BARK_CHANCE = 0.002;

} // namespace

DogAnimal::DogAnimal(const AnimalHome& home) : SittingAnimal(home, SOUNDS) {}

void DogAnimal::update() {
    lookAbout();
    if (Random::next() < BARK_CHANCE)
        playSoundEffect();
}

} // namespace qel
