/*
 * Runs one step of a person's behaviour: `act` lets `think` take the first case that fits, then
 * has the person posed, talking or not. Subclasses can change what an idle person picks, while the
 * order of the cases stays here. `start` has to run first, as it sets the `person` that the other
 * methods use.
 */
#include "game/town/people/action/PersonThinkingAction.h"

#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/action/PersonPose.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr double RUN_UP_SPEED = 6;
constexpr int IDLE_STEPS_BETWEEN_CHOICES = 30;
constexpr int TICKS_BETWEEN_ATTENTION_CHECKS = 15;
constexpr double CERTAIN_TO_WALK_OUT = 120;
constexpr double CALM_RELUCTANCE = 5;
constexpr double CALM_ROOM_CHANCE = 0.3;

} // namespace

void PersonThinkingAction::start() {
    person = static_cast<Person*>(qelActor());
    state = STATE_NOTHING;
}

void PersonThinkingAction::act() {
    // The flag sits on the person and not on the action, so a change of behaviour does not set off
    // this first walk again.
    if (!person->firstAct) {
        person->firstAct = true;
        state = STATE_NOTHING;
        wander(CALM_ROOM_CHANCE);
    }
    think();
    posePerson(*person, state == STATE_TALKING);
}

void PersonThinkingAction::think() {
    // The order is the priority: leaving beats shock, and shock beats talk. The first four cases
    // leave `state` as it was.
    if (person->isExiting) {
        runOut();
    } else if (person->isLeaving) {
        moveTowardsTarget();
    } else if (person->isShocked || person->isJumping) {
        person->speed = 0;
    } else if (person->isRunningUp) {
        person->speed = RUN_UP_SPEED;
        moveTowardsTarget();
    } else if (person->convo) {
        state = &person->convo->personTalking() == person ? STATE_TALKING : STATE_LISTENING;
        converse();
    } else if (person->hasTarget()) {
        state = STATE_NOTHING;
        moveTowardsTarget();
    } else {
        state = STATE_NOTHING;
        pickNewActivity();
    }
}

/// On along the line of the exit edge, past its end, until the person is out of sight.
void PersonThinkingAction::runOut() {
    person->stride(person->runningAccel);
}

void PersonThinkingAction::moveTowardsTarget() {
    double acceleration = person->walkingAccel;
    if (person->onLadder())
        acceleration = person->ladderAccel;
    else if (person->fear() >= Person::FEAR_SCARED)
        acceleration = person->runningAccel;

    if (person->walk(acceleration) && person->convo)
        logLine("[PersonThinkingAction.moveTowardsTarget] CONVO");
}

void PersonThinkingAction::converse() {
    // Only every second step gets through, so the talk and the walking within it run at half rate.
    if (++_converseCount < 2)
        return;
    _converseCount = 0;

    person->convo->converse();
    moveTowardsTarget();
    // The 16th round makes the check, which is 32 steps when nothing else adds to the count. An
    // attention of 30 then gives a chance of 30 / 120, one in four, of walking out.
    if (++_attentionCheck > TICKS_BETWEEN_ATTENTION_CHECKS) {
        _attentionCheck = 0;
        if (Random::next() < person->attention / CERTAIN_TO_WALK_OUT)
            person->leaveConversation();
    }
}

void PersonThinkingAction::pickNewActivity() {
    if (!feelsCurious(CALM_RELUCTANCE))
        return;
    if (Random::below(3) < 2)
        person->lookForConversation();
    else
        wander(CALM_ROOM_CHANCE);
}

bool PersonThinkingAction::feelsCurious(double reluctance) {
    // The 31st idle call is the first to roll. With a curiosity of 2 and a reluctance of 5 the
    // chance is then 0.4.
    if (++_curiosityCheck <= IDLE_STEPS_BETWEEN_CHOICES)
        return false;
    _curiosityCheck = 0;
    return Random::next() < person->curiosity / reluctance;
}

void PersonThinkingAction::wander(double roomChance) {
    if (Random::next() > roomChance)
        person->pickNewPos();
    else
        person->pickNewRoom();
}

} // namespace qel
