/*
 * Sends a person wandering at the start and again when they feel curious enough, and keeps asking
 * to end their conversation.
 */
#include "game/town/people/action/PersonDreadingAction.h"

#include "game/town/people/Person.h"

namespace qel {
namespace {

constexpr double RELUCTANCE = 3;
constexpr double ROOM_CHANCE = 0.8;

} // namespace

void PersonDreadingAction::start() {
    PersonThinkingAction::start();
    wander(ROOM_CHANCE);
}

void PersonDreadingAction::act() {
    // Repeated on each call, since a talker's request is refused.
    person->leaveConversation();
    PersonThinkingAction::act();
}

void PersonDreadingAction::pickNewActivity() {
    if (feelsCurious(RELUCTANCE))
        wander(ROOM_CHANCE);
}

} // namespace qel
