#pragma once

#include "game/town/ghosts/Ghost.h"
#include "platform/core/Geometry.h"

#include <array>

namespace qel {

/// What sets one ghost apart from the others; see `Ghost` for the meanings.
struct RosterEntry {
    int id;
    Point home;
    Point leave;
    Point human;
    int hauntableTrigger;
    int hauntableFace;
    int moans;
    int moanLength = Ghost::MOAN_LENGTH;
    bool isBonusGhost = false;
};

/// The points of the roster times this are building coordinates.
inline constexpr double ROSTER_SCALE = 1.4266666666666667;

/// Every ghost of the game, in roster order.
inline constexpr std::array<RosterEntry, 15> GHOST_ROSTER{{
    {Ghost::GHOST_BOY, {0, -850}, {0, 0}, {0, 0}, 0, 1, 5},
    {Ghost::GHOST_CAPTAIN, {120, -865}, {-2000, -400}, {867, -327}, 127, 5, 3},
    {Ghost::GHOST_NURSE, {-100, -865}, {2000, -400}, {-233, -504}, 36, 8, 3},
    {Ghost::GHOST_THIEF, {230, -730}, {2000, -400}, {499, -268}, 30, 7, 2},
    {Ghost::GHOST_CHEF, {-210, -730}, {-2000, -400}, {734, -65}, 136, 9, 3},
    {Ghost::GHOST_DIVER, {200, -585}, {-2000, -400}, {601, 362}, 139, 6, 3},
    {Ghost::GHOST_CLOWN, {-180, -585}, {2000, -400}, {130, -115}, 59, 10, 3},
    {Ghost::GHOST_PHANTOM, {130, -465}, {-2000, -400}, {455, 588}, 96, 4, 3},
    {Ghost::GHOST_ACTOR, {-115, -465}, {-2000, -400}, {321, -61}, 81, 2, 3},
    {Ghost::GHOST_PHARAOH, {10, -425}, {2000, -400}, {105, -431}, 9, 3, 3},
    {Ghost::GHOST_OVREL, {0, -850}, {0, 0}, {0, 0}, 0, 11, 1, 70, true},
    {Ghost::GHOST_TABBET, {0, -850}, {0, 0}, {0, 0}, 0, 12, 1, 28, true},
    {Ghost::GHOST_QUIMB, {0, -850}, {0, 0}, {0, 0}, 0, 13, 1, 20, true},
    {Ghost::GHOST_ZURROW, {0, -850}, {0, 0}, {0, 0}, 0, 14, 1, 15, true},
    {Ghost::GHOST_YARRIX, {0, -850}, {0, 0}, {0, 0}, 0, 15, 1, 32, true},
}};

} // namespace qel
