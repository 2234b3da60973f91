#pragma once

#include "framework/actions/AbstractActor.h"
#include "framework/maths/Vector2D.h"

#include <memory>

namespace qel {

class Building;
class Sprite;

/// Someone who lives in the town, a ghost or a person: an actor with a place in a building.
class QelActor : public AbstractActor {
public:
    explicit QelActor(Building* inBuilding = nullptr) : building(inBuilding) {}

    virtual int roomID() const { return _roomID; }
    void setRoomID(int id) { _roomID = id; }

    /// All that a ghost draws. Null for people, who draw through their animation player.
    std::shared_ptr<Sprite> graphics;
    Building* building;
    Vector2D position;

protected:
    int _roomID = 0;
};

} // namespace qel
