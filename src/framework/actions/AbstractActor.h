#pragma once

#include "framework/actions/AbstractAction.h"

#include <vector>

namespace qel {

/// Something that keeps a stack of actions and runs the top one each step. It does not own them: an action
/// must last as long as it is on the stack.
class AbstractActor {
public:
    AbstractActor() = default;
    AbstractActor(const AbstractActor&) = delete;
    AbstractActor& operator=(const AbstractActor&) = delete;
    virtual ~AbstractActor() = default;

    /// The top of the stack; null before the first push.
    AbstractAction* currentAction = nullptr;

    /// One step of the simulation.
    virtual void act();

    /// Does nothing on an empty stack, or if the action is the current one already.
    virtual void replaceAction(AbstractAction& action);
    virtual void pushAction(AbstractAction& action);

    /// Starts the action below again. The bottom action is never popped.
    virtual void popAction();

protected:
    std::vector<AbstractAction*> _actionList;

private:
    void startTopAction();
};

} // namespace qel
