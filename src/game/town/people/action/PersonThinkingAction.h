#pragma once

#include "game/town/actions/QelAction.h"

namespace qel {

class Person;

/// What all five behaviours of a person share. Each step it decides whether the person runs out, walks,
/// stands shocked, converses or looks for something to do, and then poses the person to match.
/// Its counters keep their values while another behaviour is in charge.
class PersonThinkingAction : public QelAction {
public:
    static constexpr int STATE_NOTHING = 0;
    static constexpr int STATE_LISTENING = 2;
    static constexpr int STATE_TALKING = 3;

    void start() override;
    void act() override;

protected:
    /// Called on every step with nothing to do.
    virtual void pickNewActivity();

    /// Counts an idle step. Now and then it is true, the more often the smaller `reluctance` is.
    bool feelsCurious(double reluctance);

    /// Heads for another room with the given chance, otherwise for somewhere in this one.
    void wander(double roomChance);

    Person* person = nullptr;
    int _attentionCheck = 0;

private:
    void think();
    void converse();
    void runOut();
    void moveTowardsTarget();

    int _curiosityCheck = 0;
    int _converseCount = 0;
};

} // namespace qel
