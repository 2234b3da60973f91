// The play screen's moves between buildings.

#include "game/screens/GameScreen.h"

#include "framework/utils/FrameTime.h"
#include "game/data/QelGameStats.h"
#include "game/screens/ScreenParts.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingBackground.h"
#include "game/town/buildings/BuildingManager.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/people/BuildingPeople.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

namespace {

/// A ghost leaves a building this far inside its bounds, and arrives in the next this far inside.
constexpr double EXIT_INSET = 50;
// Must stay larger than the exit inset, or an arriving ghost would leave again at once. With a
// left bound of -2000, a ghost coming in from the left is put at -1900, clear of the exit line at
// -1950.
constexpr double ENTRY_INSET = 100;

constexpr Point START_POSITION{0, -880};
constexpr Point START_VELOCITY{0, -7};
constexpr int WARM_UP_ROUNDS = 2;
constexpr double SWITCH_IRIS_MS = 100;

/// Where a ghost arrives: going left, it comes in at the right.
double entryX(const Building& building, bool wentLeft) {
    return wentLeft ? building.camBounds.right() - ENTRY_INSET : building.camBounds.left() + ENTRY_INSET;
}

/// A ghost exactly on its home point would have no direction to circle it in.
void placeNearHome(Ghost& ghost) {
    constexpr double NEVER_EXACTLY = 1e-10;
    ghost.position = ghost.homePosition;
    ghost.position.x += Random::next() * 2 - 1;
    ghost.position.y += Random::next() * 2 - 1;
    // If both draws were exactly 0.5 the offsets would be 0, and this still moves the ghost off
    // the point. Near 880 a double has steps of about 1e-13, so so small a shift is not rounded
    // away.
    ghost.position.y -= NEVER_EXACTLY;
}

} // namespace

void GameScreen::loadBuilding(Building& building, std::function<void()> onLoaded) {
    // Set before the load begins, because the callback works on the current building. The loading
    // flag keeps update from simulating or feeding the display until then.
    _currentBuilding = &building;
    _isLoadingBuilding = true;
    building.loadBuilding([this, onLoaded = std::move(onLoaded)] {
        // When the screen is leaving, the loading flag deliberately stays set and onLoaded is not
        // called.
        if (_isLeaving)
            return;
        _isLoadingBuilding = false;
        graphic->addChildAt(_currentBuilding->shared_from_this(), 0);
        // The player's ghost joins before onLoaded runs, which then gives it its position.
        _currentBuilding->addGhost(playerGhost());
        if (_currentBuilding->buildingID == Building::BUILDING_CLOCK)
            showDust();
        onLoaded();
    });
}

void GameScreen::onLoadFirstBuilding() {
    Ghost& player = playerGhost();
    for (Ghost* ghost : GhostManager::instance().ghostList) {
        // The player is already in the building through loadBuilding, so adding it here would make
        // it a duplicate.
        if (ghost == &player || !ghost->found)
            continue;
        _currentBuilding->addGhost(*ghost);
        placeNearHome(*ghost);
        ghost->showTail();
    }

    player.position = {START_POSITION.x, START_POSITION.y};
    player.velocity = {START_VELOCITY.x, START_VELOCITY.y};
    player.groupTail();
    // Runs the building and the player a little before the first frame is drawn, without adding to
    // the game's time.
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        _currentBuilding->update();
        playerGhost().update(1);
    }

    blendMusicInto(_currentBuilding->music);
    QelGameStats::hasStartedGame = true;
    QelGameStats::save();
    FrameTime::update();
}

void GameScreen::checkEdges(Ghost& ghost) {
    Building& building = *_currentBuilding;
    // A side without a neighbour is closed, and a ghost may go right up to that bound.
    const bool goesLeft = building.buildingLeft && ghost.position.x < building.camBounds.left() + EXIT_INSET;
    const bool goesRight =
        building.buildingRight && ghost.position.x > building.camBounds.right() - EXIT_INSET;
    if (!goesLeft && !goesRight)
        return;

    if (&ghost == &playerGhost()) {
        Building* neighbour = goesLeft ? building.buildingLeft : building.buildingRight;
        // The building changes only once the iris has closed. Until then simulate is skipped, so
        // the ghost cannot set off a second change.
        closeIris([this, neighbour] { switchBuildings(*neighbour); });
    } else {
        // Any other ghost goes straight home, even from the clock tower itself.
        Building& home = *BuildingManager::clockTower;
        building.removeGhost(ghost);
        home.addGhost(ghost);
        ghost.position.x = entryX(home, goesLeft);
    }
}

void GameScreen::switchBuildings(Building& nextBuilding) {
    // Has to be worked out before loadBuilding replaces the current building, whose left neighbour
    // it is compared with.
    const bool wentLeft = &nextBuilding == _currentBuilding->buildingLeft;
    _currentBuilding->removeGhost(playerGhost());
    _currentBuilding->removeFromParent();
    _currentBuilding->unloadBuilding();
    loadBuilding(nextBuilding, [this, wentLeft] { onLoadNewBuilding(wentLeft); });
}

void GameScreen::onLoadNewBuilding(bool wentLeft) {
    Building& building = *_currentBuilding;
    // The fish appears only while nobody has been scared in the whole game. The back player may be
    // null.
    if (building.buildingID == Building::BUILDING_SHIP && building.animals->moktoPlayerBack)
        building.animals->moktoPlayerBack->setVisible(QelGameStats::totalScared == 0, "fish_wobbin");
    building.people->randomisePeoplePositions();

    Vector2D& position = playerGhost().position;
    // Buildings differ in height, so the ghost's height is fitted to the new one: with a top of
    // -600, a ghost at -900 comes in at -500. std::clamp needs its low limit not above its high
    // one, so the bounds must be at least 200 high.
    position.y = std::clamp(position.y, building.camBounds.top() + ENTRY_INSET,
                            building.camBounds.bottom() - ENTRY_INSET);
    position.x = entryX(building, wentLeft);
    // Needs the ghost's final position, and ghostOnScreen below needs the building's offset after
    // the camera has moved.
    building.snapCameraToGhost();

    const Point onScreen = ghostOnScreen();
    _hud->iris->setRadius(0);
    _hud->iris->setPosition(onScreen.x, onScreen.y);

    blendMusicInto(building.music);
    QelGameStats::save();
    openIrisAfter(SWITCH_IRIS_MS);
}

/// In the clock tower, dust lies on the place of each ghost that is still to be found.
void GameScreen::showDust() {
    MoktoPlayer* rooms = _currentBuilding->background->roomsPlayer();
    if (!rooms)
        return;
    // The rooms are kept flattened, so they are opened for the change and flattened again once
    // render has applied it.
    rooms->graphic->unflatten();
    // Ghost numbers start at 1 and the last is included. The lookup is dereferenced directly, so
    // it must hold a ghost for each.
    for (int id = 1; id <= QelGameStats::MAIN_GHOSTS; ++id) {
        const Ghost& ghost = *GhostManager::instance().ghostIDLookup[id];
        rooms->setVisible(!ghost.found, concat("$", ghost.ghostName, "Dust"));
    }
    rooms->render();
    rooms->graphic->flatten();
}

} // namespace qel
