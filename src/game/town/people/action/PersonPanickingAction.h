#pragma once

#include "game/town/people/action/PersonThinkingAction.h"

namespace qel {

/// Fear from 60: flees to another room and waits there until the fear changes.
class PersonPanickingAction final : public PersonThinkingAction {
public:
    void start() override;
};

} // namespace qel
