/*
 * Seeks company one time in three and wanders otherwise. The extra count on every step brings the
 * attention checks within a talk 12 steps apart, not 32.
 */
#include "game/town/people/action/PersonWorryingAction.h"

#include "game/town/people/Person.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double RELUCTANCE = 5;
constexpr double ROOM_CHANCE = 0.5;

} // namespace

void PersonWorryingAction::act() {
    PersonThinkingAction::act();
    ++_attentionCheck;
}

void PersonWorryingAction::pickNewActivity() {
    if (!feelsCurious(RELUCTANCE))
        return;
    if (Random::below(3) == 0)
        person->lookForConversation();
    else
        wander(ROOM_CHANCE);
}

} // namespace qel
