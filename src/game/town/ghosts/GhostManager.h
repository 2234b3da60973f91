#pragma once

#include "game/town/ghosts/Ghost.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class Building;
struct RosterEntry;

/// The one roster of ghosts, and which of them the player controls. The ghosts are made by the first
/// `reset` of a run and carry over from one visit to the town to the next.
class GhostManager {
public:
    static GhostManager& instance();

    GhostManager(const GhostManager&) = delete;
    GhostManager& operator=(const GhostManager&) = delete;

    /// Begins a visit to the town: all ghosts float, those that the progress lists are found, and the
    /// boy is the player's.
    void reset();

    void createGhosts();
    void load();
    void setAtlasName(const std::string& name);

    /// Hands control to that ghost, where it is.
    void setGhost(int ghostID);

    /// Counts the ghost as found, if it is not yet.
    void findGhost(int id);

    /// Puts that ghost in the current ghost's place. Not while the current ghost is inside an object.
    void replaceGhost(int ghostID);

    /// Puts every ghost out of the object it is in, and stops that object's sound. A screen calls it once
    /// the town is out of sight.
    void leaveHauntables();

    /// Clears every ghost's references to a building that is going, and to its objects.
    void forget(const Building& building);

    /// Teardown, for when no building is left.
    void unload();
    void destroyGhosts();

    Ghost* currentGhost = nullptr;
    bool isSwitchingGhost = false; ///< Control has just changed hands; the play screen clears it.

    std::vector<Ghost*> ghostList; ///< In roster order.
    std::array<Ghost*, Ghost::GHOST_YARRIX + 1> ghostIDLookup{};
    std::map<std::string, Ghost*> ghostNameLookup;

private:
    GhostManager() = default;
    void addGhost(const RosterEntry& entry);
    void giveControlTo(int ghostID);

    std::vector<std::unique_ptr<Ghost>> _ghosts;
    bool _loaded = false;
};

} // namespace qel
