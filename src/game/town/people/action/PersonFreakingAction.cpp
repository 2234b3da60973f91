/*
 * Drives a person from room to room until a window comes near enough to run up to and jump from.
 * start() and stop() raise and lower a shared count of freaked people, so they must come in pairs.
 */
#include "game/town/people/action/PersonFreakingAction.h"

#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/Graph.h"
#include "game/town/people/Person.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double NEW_ROOM_CHANCE = 0.01;
constexpr double RUN_UP_CHANCE = 0.05;
constexpr double RUN_UP_DISTANCE = 80;
constexpr double JUMP_DISTANCE = 20;

} // namespace

void PersonFreakingAction::start() {
    PersonThinkingAction::start();
    pickNewActivity();
    ++QelGameStats::currentFreaked;
}

void PersonFreakingAction::stop() {
    --QelGameStats::currentFreaked;
}

void PersonFreakingAction::act() {
    PersonThinkingAction::act();
    if (Random::next() < NEW_ROOM_CHANCE)
        person->pickNewRoom();

    const int type = person->currentGraphPos.vert->type;
    // Windows are sought only from a floor or door edge, not from a ladder.
    if (type != GraphVert::FLOOR && type != GraphVert::DOOR)
        return;

    const Graph& graph = *person->building->graph;
    // A run-up begins within 80 of a window and the jump within 20, so both can happen in one step
    // if the person is already close.
    if (Random::next() < RUN_UP_CHANCE && !person->isRunningUp) {
        if (const GraphNode* window = graph.getNearbyWindow(person->position, RUN_UP_DISTANCE))
            person->runUp(*window);
    }
    if (person->isRunningUp && !person->isJumping) {
        if (const GraphNode* window = graph.getNearbyWindow(person->position, JUMP_DISTANCE))
            person->jump(*window);
    }
}

void PersonFreakingAction::pickNewActivity() {
    // A new room would replace the target at the window.
    if (!person->isRunningUp)
        person->pickNewRoom();
}

} // namespace qel
