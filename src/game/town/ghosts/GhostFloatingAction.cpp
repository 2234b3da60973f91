/*
 * Decides each step how a ghost outside an object changes its velocity; the ghost itself does the
 * moving afterwards. For the player's ghost it first looks up what is within reach, then reads the
 * controls, so a press acts on this step's surroundings. A press enters an object, or else swaps
 * to a nearby ghost, or else makes the ghost moan. All other ghosts are drawn into an orbit by
 * three forces.
 */
#include "game/town/ghosts/GhostFloatingAction.h"

#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/Steering.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "platform/core/Random.h"

namespace qel {

namespace {

constexpr double ACCELERATION = 1.2;
constexpr double START_SPEED = 1.5; ///< At most, on each axis.
constexpr double SWITCH_DISTANCE = 80;

// A circling ghost is pulled towards its point, pushed away when close, and swirled round it.
constexpr double PULL = 0.01;
constexpr double MAX_PULL = 2;
constexpr double PUSH = 20;
constexpr double MAX_PUSH = 3;
constexpr double SWIRL = 4;
constexpr double MAX_SWIRL = 3;

bool isInClockTower(const Ghost& ghost) {
    return ghost.building && ghost.building->buildingID == Building::BUILDING_CLOCK;
}

} // namespace

void GhostFloatingAction::start() {
    _ghost = static_cast<Ghost*>(actor());
    _ghost->setFaceVisible(true);
    // Set on every start, the first one included, and cleared at the end of the next `act`, so it
    // masks the possess button for one step.
    _justLeftHauntable = true;
    _ghost->velocity.x = (Random::next() * 2 - 1) * START_SPEED;
    _ghost->velocity.y = (Random::next() * 2 - 1) * START_SPEED;
}

void GhostFloatingAction::stop() {
    _ghost->setFaceVisible(false);
}

void GhostFloatingAction::act() {
    if (!_ghost->found)
        return;

    if (_ghost->humanControl) {
        updateGhostSwitch();
        updateHauntable();
        if (_ghost->controlsEnabled)
            obeyPlayer();
    } else {
        circle();
    }
    _ghost->updateTail(1);
    _justLeftHauntable = false;
}

void GhostFloatingAction::updateGhostSwitch() {
    _ghost->nearGhost = nullptr;
    if (!isInClockTower(*_ghost))
        return;

    // Compared as squares, which saves the roots. The limit shrinks with each closer ghost, and
    // one exactly 80 away is too far.
    double nearest = SWITCH_DISTANCE * SWITCH_DISTANCE;
    for (Ghost* other : GhostManager::instance().ghostList) {
        const double distanceSqr = other->position.subtract(_ghost->position).lengthSqr();
        if (other != _ghost && other->found && distanceSqr < nearest) {
            nearest = distanceSqr;
            _ghost->nearGhost = other;
        }
    }
}

void GhostFloatingAction::updateHauntable() {
    if (_ghost->building && _ghost->building->hauntables)
        _ghost->hauntable = _ghost->building->hauntables->getOverHauntable();
}

void GhostFloatingAction::obeyPlayer() {
    _ghost->velocity.addMod(readSteering().multiply(ACCELERATION));
    if (QelController::controller.possess.justOn() && !_justLeftHauntable)
        possess();
}

void GhostFloatingAction::possess() {
    GhostManager& roster = GhostManager::instance();
    if (_ghost->hauntable) {
        _ghost->pushAction(_ghost->hauntable->hauntingAction);
        QelGameStats::save();
    } else if (!_ghost->nearGhost) {
        // An object wins over a ghost, and a moan is what remains when there is neither. While a
        // switch is still marked as under way, a press near another ghost does nothing, so control
        // cannot jump on again.
        _ghost->moan();
    } else if (!roster.isSwitchingGhost) {
        Ghost& next = *_ghost->nearGhost;
        roster.setGhost(next.ghostID);
        // Recorded before the save, so that the saved progress names the new ghost.
        QelGameStats::currentGhost = next.ghostID;
        QelGameStats::save();
        next.moan();
    }
}

void GhostFloatingAction::circle() {
    const Vector2D& point = isInClockTower(*_ghost) ? _ghost->homePosition : _ghost->leavePosition;
    const Vector2D away = _ghost->position.subtract(point);
    const double distanceSqr = away.lengthSqr();
    // At the point itself there is no direction to go, and the divisions below would be by zero.
    if (distanceSqr == 0)
        return;

    // Pull is 0.01 * d, capped from 200 units on; push is 20 / d, capped within about 6.7. They
    // cancel where d * d = 2000, so the orbit lies near 45 units. The swirl, 4 / d sideways, keeps
    // the ghost going round.
    _ghost->velocity.subtractMod(away.multiply(PULL).upTo(MAX_PULL))
        .addMod(away.multiply(PUSH / distanceSqr).upTo(MAX_PUSH))
        .addMod(away.normal().multiply(SWIRL / distanceSqr).upTo(MAX_SWIRL));
}

} // namespace qel
