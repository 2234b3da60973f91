#pragma once

#include "framework/maths/Vector2D.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <span>
#include <string>

namespace qel {

class Building;
class Ghost;
class MoktoPlayer;

/// Where an animal lives: it is one child of a clip that it shares with the others.
struct AnimalHome {
    std::string path;
    Vector2D startPos;
    Building& building;
    MoktoPlayer& moktoPlayer;
};

/// An animal that reacts to the player's ghost, and is heard the louder the nearer the ghost is.
class AbstractAnimal {
public:
    virtual ~AbstractAnimal() = default;
    AbstractAnimal(const AbstractAnimal&) = delete;
    AbstractAnimal& operator=(const AbstractAnimal&) = delete;

    /// One frame.
    virtual void update() = 0;

    void playSoundEffect() const;

    const std::string path;
    Vector2D startPos;
    Vector2D position;

protected:
    /// `sounds` is a constant table of names in "sfx/animals".
    AbstractAnimal(const AnimalHome& home, std::span<const char* const> sounds);

    static const Ghost& ghost();

    /// Makes a sound if the ghost was not near before.
    void noticeGhost();

    /// Draws the animal at `position`, after `pose` has mirrored or turned it.
    void place(const Matrix& pose = {});

    Building& _building;
    MoktoPlayer& _moktoPlayer;
    bool _isNearGhost = false;

private:
    std::span<const char* const> _sounds;
    int _pathID;
    std::shared_ptr<Matrix> _posTransform = std::make_shared<Matrix>();
};

} // namespace qel
