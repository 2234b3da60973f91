#include "framework/actions/AbstractAction.h"

#include <algorithm>

namespace qel {

void AbstractAction::addBranchAction(AbstractAction& action, std::vector<int> states) {
    _branchActions.push_back(&action);
    action.allowedStates = std::move(states);
}

void AbstractAction::checkBranchActions() {
    // By index, because a check may add a branch.
    for (std::size_t i = 0; i < _branchActions.size(); ++i) {
        AbstractAction& branch = *_branchActions[i];
        if (branch.enabled && std::ranges::count(branch.allowedStates, state) > 0)
            branch.check(state);
    }
}

} // namespace qel
