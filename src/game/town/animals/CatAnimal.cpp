/*
 * Measures from the cat's head to the ghost: beyond about 283 units, the root of 80000, the head
 * turns at random, and within it the head tracks the ghost.
 */
#include "game/town/animals/CatAnimal.h"

#include "game/town/ghosts/Ghost.h"

#include <numbers>

namespace qel {
namespace {

constexpr const char* SOUNDS[]{"CatMiaow1", "CatMiaow2", "CatMiaow3"};
constexpr double HEAD_OFFSET = 45;
constexpr double WATCHING_DISTANCE_SQUARED = 80000;

} // namespace

CatAnimal::CatAnimal(const AnimalHome& home) : SittingAnimal(home, SOUNDS) {
    startPos.subtractNumbersMod(HEAD_OFFSET, HEAD_OFFSET);
    position = startPos;
}

void CatAnimal::update() {
    const Vector2D toGhost = ghost().position.subtract(startPos);
    if (toGhost.lengthSqr() > WATCHING_DISTANCE_SQUARED) {
        lookAbout();
        _isNearGhost = false;
        return;
    }
    noticeGhost();

    // The head's frames run clockwise from looking left.
    constexpr double TURN = 2 * std::numbers::pi;
    // An angle of 0 becomes a quarter turn, and 1 + 20 * 0.25 is frame 6. A negative sum gains a
    // full turn so that the frame stays at 1 or above: -90 degrees becomes 270, which is frame 16.
    double angle = toGhost.angle() + TURN / 4;
    if (angle < 0)
        angle += TURN;
    showHead(1 + static_cast<int>(HEAD_FRAMES * angle / TURN));
}

} // namespace qel
