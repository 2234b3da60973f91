#pragma once

#include "framework/actions/AbstractAction.h"
#include "game/town/actions/QelActor.h"

namespace qel {

/// The base of everything that ghosts and people do.
class QelAction : public AbstractAction {
public:
    /// Null when the actor is of another kind.
    QelActor* qelActor() const { return dynamic_cast<QelActor*>(actor()); }
};

} // namespace qel
