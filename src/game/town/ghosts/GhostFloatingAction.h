#pragma once

#include "game/town/actions/QelAction.h"

namespace qel {

class Ghost;

/// What a ghost does outside an object; it lies at the bottom of every ghost's stack. The player's ghost
/// is steered, and can possess an object or swap with another ghost. The others circle a point.
class GhostFloatingAction final : public QelAction {
public:
    void start() override;
    void stop() override;
    void act() override;

private:
    void updateGhostSwitch();
    void updateHauntable();
    void obeyPlayer();
    void possess();
    void circle();

    Ghost* _ghost = nullptr;

    /// So that the press that left an object does not enter it again.
    bool _justLeftHauntable = false;
};

} // namespace qel
