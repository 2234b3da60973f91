#pragma once

#include "game/town/people/action/PersonThinkingAction.h"

namespace qel {

/// Fear from 90: runs about wildly and may jump from a window that it passes.
class PersonFreakingAction final : public PersonThinkingAction {
public:
    void start() override;
    void act() override;
    void stop() override;

protected:
    void pickNewActivity() override;
};

} // namespace qel
