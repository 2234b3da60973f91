/*
 * Picks a new room once the base start has set `person`.
 */
#include "game/town/people/action/PersonPanickingAction.h"

#include "game/town/people/Person.h"

namespace qel {

void PersonPanickingAction::start() {
    PersonThinkingAction::start();
    person->pickNewRoom();
}

} // namespace qel
