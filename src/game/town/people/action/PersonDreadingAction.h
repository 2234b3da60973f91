#pragma once

#include "game/town/people/action/PersonThinkingAction.h"

namespace qel {

/// Fear from 40: runs from room to room and will not talk.
class PersonDreadingAction final : public PersonThinkingAction {
public:
    void start() override;
    void act() override;

protected:
    void pickNewActivity() override;
};

} // namespace qel
