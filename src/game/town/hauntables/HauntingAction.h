#pragma once

#include "game/town/actions/QelAction.h"
#include "game/town/hauntables/ScareModel.h"

#include <cstddef>

namespace qel {

class Ghost;
class Hauntable;

/// What a ghost does inside an object: it pushes the object about and uses its powers, and both scare
/// the people in the room. Each object owns one; it lies on the ghost's stack for the time of a possession.
class HauntingAction final : public QelAction {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_STILL = 1;
    static constexpr int STATE_MOVING = 2;
    static constexpr int STATE_FLOATING = 3;
    static constexpr int STATE_HAUNTING_FIRST = 4;
    static constexpr int STATE_HAUNTING_SECOND = 5;
    static constexpr int STATE_HAUNTING_THIRD = 6;

    explicit HauntingAction(Hauntable& object);
    ~HauntingAction() override;

    void start() override;
    void stop() override;
    void act() override;

    /// Ends a possession that the player did not end: the ghost, if one is inside, floats again and the
    /// object falls silent.
    void eject();

    Hauntable& hauntable;

    /// The push of one step, for each unit of the object's mass.
    double accelX;
    double accelY;

private:
    void reset();
    void endPossession();
    void letGhostGo();
    bool wantsToLeave() const;
    void readPush();
    void updateMoving();
    void readPowers();
    void haunt(std::size_t place);
    void tellSpecials(std::size_t place) const;
    void scare(double strength, double volume);
    int displayState() const;

    Ghost* _ghost = nullptr; ///< Null while nobody is inside.
    ScareModel _scareModel;
    bool _moveKeyDown = false;
    bool _wasMoving = false;
    int _hauntCount = 0; ///< Steps left of the running power.
    int _startCount = 0;
};

} // namespace qel
