/*
 * Walks an animal along the building's graph, within the room of its current vertex. An update
 * settles on a graph position, may choose a new target at random or in flight from the ghost, and
 * then walks, copies the graph position to `position` and draws. The alert sign shows while the
 * ghost is close.
 */
#include "game/town/animals/NodeAnimal.h"

#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/graph/Graph.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double WALKING_ACCEL = 0.9;
constexpr double NEW_POS_CHANCE = 0.01;
constexpr double FLEE_AGAIN_CHANCE = 0.06;
constexpr double SCARE_DISTANCE = 200;
constexpr int ALERT_UPDATES = 60;
constexpr double FLEE_REACH = 2000;
constexpr double FLEE_MARGIN = 10;

} // namespace

NodeAnimal::NodeAnimal(const AnimalHome& home, std::span<const char* const> sounds)
    : AbstractAnimal(home, sounds), _alertPath(path + ".ratalert") {}

void NodeAnimal::update() {
    if (!currentGraphPos.vert) {
        currentGraphPos = GraphVert::getNearestPosition(_building.graph->vertsList, startPos);
        // Until a vertex is found nothing below may run, since `room` reads through it.
        if (!currentGraphPos.vert)
            return;
        pickNewPos();
    }
    if (Random::next() < NEW_POS_CHANCE)
        pickNewPos();

    const bool scared = Vector2D::distance(position, ghost().position) < SCARE_DISTANCE;
    if (scared) {
        // Must come before `noticeGhost`, which sets the flag. The first fright always tries to
        // flee; later ones do so on 6 updates in 100, so the target isn't changed every frame.
        if (!_isNearGhost || Random::next() < FLEE_AGAIN_CHANCE)
            fleeFrom(ghost().position);
        noticeGhost();
        _nearCount = ALERT_UPDATES;
    }
    showAlert(scared);
    // The count is refilled while the ghost is near, so it must stay away for about 60 updates
    // before its return makes another sound.
    if (_nearCount > 0 && --_nearCount == 0)
        _isNearGhost = false;

    walk(WALKING_ACCEL);
    position = currentGraphPos.getVector2D();
    place(Matrix::scaling(-direction, 1));
}

void NodeAnimal::showAlert(bool visible) {
    _moktoPlayer.setVisible(visible, _alertPath);
}

const BuildingRoom* NodeAnimal::room() const {
    const int roomID = currentGraphPos.vert->roomID;
    return roomID > 0 ? _building.roomLookup[roomID] : nullptr;
}

void NodeAnimal::pickNewPos() {
    if (room())
        setTarget(*_building.graph, GraphVert::getRandomPosition(room()->verts));
}

void NodeAnimal::fleeFrom(const Vector2D& scarePos) {
    if (!room())
        return;
    const bool leftwards = scarePos.x > position.x;
    // With the ghost at 500 and the animal at 450, the refuge runs from -2000 to 490; with the
    // animal at 500 or beyond, from 510 to 2000. Its height spans -2000 to 2000, so only the side
    // matters.
    const double left = leftwards ? -FLEE_REACH : scarePos.x + FLEE_MARGIN;
    const double right = leftwards ? scarePos.x - FLEE_MARGIN : FLEE_REACH;
    const Rect refuge{left, -FLEE_REACH, right - left, 2 * FLEE_REACH};
    setTarget(*_building.graph, GraphVert::getRandomPositionInRect(room()->verts, refuge));
}

} // namespace qel
