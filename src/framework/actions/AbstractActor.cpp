/*
 * Each change of the stack stops the running action, if any, alters the list and starts the new
 * top through startTopAction, which keeps currentAction in step with it.
 */
#include "framework/actions/AbstractActor.h"

namespace qel {

void AbstractActor::act() {
    if (!currentAction)
        return;
    currentAction->checkBranchActions();
    // currentAction is read again here, so if a branch check replaced it, the new action acts in
    // this same step.
    currentAction->act();
}

void AbstractActor::replaceAction(AbstractAction& action) {
    if (_actionList.empty() || &action == currentAction)
        return;
    currentAction->stop();
    _actionList.back() = &action;
    startTopAction();
}

void AbstractActor::pushAction(AbstractAction& action) {
    if (currentAction)
        currentAction->stop();
    _actionList.push_back(&action);
    startTopAction();
}

void AbstractActor::popAction() {
    if (_actionList.size() < 2)
        return;
    currentAction->stop();
    _actionList.pop_back();
    startTopAction();
}

void AbstractActor::startTopAction() {
    currentAction = _actionList.back();
    currentAction->setActor(this);
    currentAction->start();
}

} // namespace qel
