#pragma once

#include "game/town/people/action/PersonThinkingAction.h"

namespace qel {

/// Fear from 20: walks more than it talks, and soon tires of a conversation.
class PersonWorryingAction final : public PersonThinkingAction {
public:
    void act() override;

protected:
    void pickNewActivity() override;
};

} // namespace qel
