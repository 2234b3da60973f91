#pragma once

#include "game/town/people/action/PersonThinkingAction.h"

namespace qel {

/// Fear below 20: strolls about and likes to talk.
class PersonRelaxingAction final : public PersonThinkingAction {};

} // namespace qel
