/*
 * Owns the ghosts and passes the player's control between them. Each way of changing hands
 * releases the old ghost first, giving it somewhere to drift to, and then marks the new one as
 * controlled, found and just switched. The lists and lookups borrow from the owning vector, so
 * they are filled and emptied together with it. Ghosts outlive buildings, which is why a
 * building's references have to be cleared from them when it goes.
 */
#include "game/town/ghosts/GhostManager.h"

#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostRoster.h"
#include "game/town/hauntables/Hauntable.h"
#include "platform/core/Log.h"

namespace qel {

namespace {

constexpr Point LEAVE_RIGHTWARDS{2000, -400};
constexpr Point LEAVE_LEFTWARDS{-2000, -400};
constexpr double FAR_ABOVE = -5000;
constexpr Point OUT_OF_SIGHT{-10000, -10000};

Vector2D inBuilding(Point rosterPoint) {
    return Vector2D::newFromPoint(rosterPoint).multiply(ROSTER_SCALE);
}

/// A guest has no home in the town: once let go, it floats straight up and away.
void takeControlFrom(Ghost& ghost) {
    ghost.humanControl = false;
    if (ghost.isBonusGhost)
        ghost.leavePosition = ghost.homePosition = {ghost.position.x, FAR_ABOVE};
}

} // namespace

GhostManager& GhostManager::instance() {
    // Never deleted, so that a building that goes at the very end of the program still finds it.
    static auto* const roster = new GhostManager;
    return *roster;
}

// Ghosts must exist before anything else here, as the later steps look them up. Control is given
// after the found flags are copied, because it marks the boy as found whatever the progress says.
void GhostManager::reset() {
    createGhosts();
    leaveHauntables();
    for (Ghost* ghost : ghostList)
        ghost->found = QelGameStats::ghostsFoundLookup[ghost->ghostID];
    setGhost(Ghost::GHOST_BOY);
    load();

    // Having been steered in an earlier game must not send a ghost the wrong way when it is freed again.
    for (const RosterEntry& entry : GHOST_ROSTER) {
        // Has to follow `setGhost`, which gives the last ghost of the earlier visit a new place to
        // leave for. Found ghosts keep theirs, as they may still be on their way.
        if (Ghost& ghost = *ghostIDLookup[entry.id]; !ghost.found)
            ghost.leavePosition = inBuilding(entry.leave);
    }
}

void GhostManager::createGhosts() {
    if (!_ghosts.empty())
        return;
    for (const RosterEntry& entry : GHOST_ROSTER)
        addGhost(entry);
}

void GhostManager::addGhost(const RosterEntry& entry) {
    // Each ghost is held through its own pointer, so its address stays the same when the vector
    // grows and the borrowed pointers remain valid.
    Ghost& ghost = *_ghosts.emplace_back(std::make_unique<Ghost>(
        entry.id, inBuilding(entry.home), inBuilding(entry.leave), inBuilding(entry.human),
        entry.hauntableTrigger, entry.hauntableFace, entry.moans));
    ghost.moanLength = entry.moanLength;
    ghost.isBonusGhost = entry.isBonusGhost;

    ghostList.push_back(&ghost);
    ghostIDLookup.at(ghost.ghostID) = &ghost;
    ghostNameLookup[ghost.ghostName] = &ghost;
}

void GhostManager::load() {
    // Runs once until `unload` clears the flag; further visits keep the ghosts as they are.
    if (_loaded)
        return;
    for (Ghost* ghost : ghostList)
        ghost->load();
    _loaded = true;
}

void GhostManager::setAtlasName(const std::string& name) {
    for (Ghost* ghost : ghostList)
        ghost->setAtlasName(name);
}

void GhostManager::setGhost(int ghostID) {
    if (Ghost* old = currentGhost) {
        const bool leftOfHome = old->building && old->building->leftOfHome;
        // Set before `takeControlFrom`, which replaces it for a guest. In the other order a guest
        // would go off sideways like the rest.
        old->leavePosition = Vector2D::newFromPoint(leftOfHome ? LEAVE_RIGHTWARDS : LEAVE_LEFTWARDS);
        takeControlFrom(*old);
    }
    giveControlTo(ghostID);
}

// `ghostID` must be one from the roster: `at` throws past the end, but slot 0 holds no ghost.
void GhostManager::giveControlTo(int ghostID) {
    currentGhost = ghostIDLookup.at(ghostID);
    currentGhost->humanControl = true;
    // Marks the ghost for this run without touching the progress. `findGhost` then sees it as
    // found and does not count it, so a find that should count must be reported before control is
    // given.
    currentGhost->found = true;
    isSwitchingGhost = true;
}

void GhostManager::findGhost(int id) {
    Ghost& ghost = *ghostIDLookup.at(id);
    if (ghost.found)
        return;
    ghost.found = true;
    ++QelGameStats::ghostsFound;
    QelGameStats::ghostsFoundLookup.set(id, true);
}

// The new ghost takes over position and velocity, so the movement goes on unbroken. A guest
// replaced by a guest vanishes at once; in any other pairing the old ghost stays in the building
// and drifts off.
void GhostManager::replaceGhost(int ghostID) {
    if (!currentGhost || currentGhost->haunting || currentGhost->ghostID == ghostID)
        return;

    Ghost& old = *currentGhost;
    // Must come before the old ghost is moved out of sight, since a guest's way out is taken from
    // where it is now.
    takeControlFrom(old);
    giveControlTo(ghostID);
    Ghost& next = *currentGhost;
    next.position = old.position;
    next.velocity = old.velocity;
    logLine("[GhostManager.replaceGhost]", old.ghostName, next.ghostName, old.isBonusGhost,
            next.isBonusGhost);

    const bool bothGuests = old.isBonusGhost && next.isBonusGhost;
    if (bothGuests)
        old.position = Vector2D::newFromPoint(OUT_OF_SIGHT);
    if (old.building) {
        if (bothGuests)
            old.building->removeGhost(old);
        old.building->addGhost(next);
    }
}

void GhostManager::leaveHauntables() {
    for (Ghost* ghost : ghostList)
        ghost->leaveHauntable();
}

void GhostManager::forget(const Building& building) {
    for (Ghost* ghost : ghostList) {
        if (ghost->building == &building)
            ghost->building = nullptr;
        // Reads the building through the object, so `forget` has to be called while the building's
        // objects still exist.
        if (ghost->hauntable && &ghost->hauntable->building == &building)
            ghost->hauntable = nullptr;
    }
}

void GhostManager::unload() {
    leaveHauntables();
    _loaded = false;
}

void GhostManager::destroyGhosts() {
    // First, while the list still names the ghosts to be put out of their objects. The borrowed
    // pointers go next and the owners last; with `_ghosts` empty, the next `createGhosts` builds a
    // new roster.
    unload();
    currentGhost = nullptr;
    ghostList.clear();
    ghostIDLookup.fill(nullptr);
    ghostNameLookup.clear();
    _ghosts.clear();
}

} // namespace qel
