// The tails that each ghost has, and what a ghost does with all of them at once.

#include "game/town/ghosts/Ghost.h"
#include "platform/display/Sprite.h"

namespace qel {

namespace {

struct TailRow {
    int ghostID;
    GhostTail::Shape shape;
};

/// All guests have the same tail, listed under the first of them.
constexpr int GUEST = Ghost::GHOST_OVREL;

/// A ghost's tails are drawn in this order.
constexpr TailRow TAILS[] = {
    // offset x and y, thickness, step, thickness depth, wiggle depth, sideways shift, profile
    {Ghost::GHOST_BOY, {0, -10, 43, 2.2, 0.3, 0.5, 0, GhostTail::THICK_POINT}},
    {GUEST, {0, -20, 36, 2.2, 0.3, 0.5, 0, GhostTail::THICK_POINT}},
    {Ghost::GHOST_THIEF, {0, -10, 40, 2, 0, 0.4, 0, GhostTail::THICK_BODY_TOP}},
    {Ghost::GHOST_ACTOR, {0, -10, 28, 2.2, 0, 0.4, 0, GhostTail::THICK_BODY_BOTTOM}},
    {Ghost::GHOST_PHANTOM, {-10, -12, 18, 1.2, 0, 0.1, 0, GhostTail::THICK_POINT}},
    {Ghost::GHOST_PHANTOM, {0, -13, 25, 2, 0, 0.1, 0, GhostTail::THICK_POINT}},
    {Ghost::GHOST_PHANTOM, {10, -12, 18, 1.2, 0, 0.1, 0, GhostTail::THICK_POINT}},
    {Ghost::GHOST_CAPTAIN, {0, -30, 14, 1, 0, 0.2, 0, GhostTail::THICK_NORMAL}},
    {Ghost::GHOST_NURSE, {-30, 23, 10, 1, 0, 1, -0.3, GhostTail::THICK_NORMAL}},
    {Ghost::GHOST_NURSE, {0, 0, 22, 2, 0, 0.05, 0, GhostTail::THICK_NORMAL}},
    {Ghost::GHOST_NURSE, {30, 23, 10, 1, 0, 1, 0.3, GhostTail::THICK_NORMAL}},
    {Ghost::GHOST_CLOWN, {0, -10, 36, 2, 0, 0.2, 0, GhostTail::THICK_BODY_MIDDLE}},
    {Ghost::GHOST_DIVER, {-12, -18, 12, 1.7, 0, 0.1, -0.3, GhostTail::THICK_POINT}},
    {Ghost::GHOST_DIVER, {-4, -22, 14, 1.7, 0, 0.1, -0.1, GhostTail::THICK_POINT}},
    {Ghost::GHOST_DIVER, {4, -22, 14, 1.7, 0, 0.1, 0.1, GhostTail::THICK_POINT}},
    {Ghost::GHOST_DIVER, {12, -18, 12, 1.7, 0, 0.1, 0.3, GhostTail::THICK_POINT}},
    {Ghost::GHOST_CHEF, {0, -8, 18, 2.2, 0, 0, 0, GhostTail::THICK_NORMAL}},
    {Ghost::GHOST_PHARAOH, {0, -10, 15, 2.2, 1, 1, 0, GhostTail::THICK_NORMAL}},
};

} // namespace

void Ghost::setTailFromType() {
    for (const TailRow& row : TAILS) {
        if (row.ghostID == std::min(ghostID, GUEST))
            graphics->addChild(_tails.emplace_back(row.shape).graphic);
    }
}

void Ghost::showTail() {
    for (GhostTail& tail : _tails)
        tail.graphic->setVisible(true);
}

void Ghost::hideTail() {
    for (GhostTail& tail : _tails)
        tail.graphic->setVisible(false);
}

void Ghost::updateTail(double time) {
    for (GhostTail& tail : _tails)
        tail.recordPositionFloat(position, rotation, velocity.multiply(time));
}

void Ghost::suckTail(double time) {
    for (GhostTail& tail : _tails)
        tail.recordPositionSuckIn(position, rotation, velocity.multiply(time));
}

void Ghost::resetSuck() {
    for (GhostTail& tail : _tails)
        tail.suckCount = 0;
}

void Ghost::groupTail() {
    for (GhostTail& tail : _tails)
        tail.groupTail(position, rotation);
}

} // namespace qel
