#pragma once

#include <vector>

namespace qel {

class AbstractActor;

/// One behaviour of an actor. It is current between `start` and `stop`, may be started many times, and
/// keeps its fields in between. Whoever made an action owns it; actors and other actions only point at it.
class AbstractAction {
public:
    AbstractAction() = default;
    AbstractAction(const AbstractAction&) = delete;
    AbstractAction& operator=(const AbstractAction&) = delete;
    virtual ~AbstractAction() = default;

    /// A branch action is checked only while this is set. Actors do not look at it.
    bool enabled = true;
    int state = 0;
    /// For a branch action: the states of its owner in which it is checked.
    std::vector<int> allowedStates;

    virtual AbstractActor* actor() const { return _actor; }
    virtual void setActor(AbstractActor* actor) { _actor = actor; }

    virtual void addBranchAction(AbstractAction& action, std::vector<int> states = {0});
    virtual void checkBranchActions();

    virtual void check(int /*ownerState*/) {}
    virtual void start() {}
    virtual void stop() {}
    virtual void act() {}

protected:
    AbstractActor* _actor = nullptr;
    std::vector<AbstractAction*> _branchActions;
};

} // namespace qel
