/*
 * Runs a possession as an action on the ghost's stack. start ties the ghost to the object and has
 * its animation loaded; act then reads the push and the power keys while no power runs, and counts
 * a running power down. Pushes and powers both go through scare, which applies the ScareModel to
 * the people in the object's room. _ghost is set for as long as somebody is inside; stop and eject
 * both finish through endPossession, but eject also takes the action off the stack.
 */
#include "game/town/hauntables/HauntingAction.h"

#include "framework/audio/Audio.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingSpecials.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/Steering.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/core/Text.h"
#include "platform/host/Timer.h"

#include <algorithm>
#include <utility>

namespace qel {

namespace {

constexpr double PUSH = 18;
constexpr double PUSH_AT_30_FPS = 22;
constexpr double SWING_FACTOR = 1.01;
constexpr double MOVING_SPEED = 2;
constexpr double MOVE_STRENGTH_DIVISOR = 10;

constexpr int STEPS_BEFORE_LEAVING = 10;
// A length of 1 would give 1 * 2 - 2 = 0 steps in haunt, and the power would not run at all.
constexpr int SHORTEST_POWER = 2;

// A scare must be above both to bring on the vignette.
constexpr double VIGNETTE_TOTAL = 90;
constexpr double VIGNETTE_STRENGTH = 60;

std::string soundFile(const std::string& name) {
    return concat("sfx/hauntables/", name, ".mp3");
}

/// The sound is still played after the ghost has left the object, or the screen has gone.
void makeNoise(const HauntPower& power) {
    if (!power.sound.empty()) {
        // A delay of 30 becomes 500 milliseconds. The file name is copied into the timer, which
        // then needs neither the power nor the action.
        Timer::detached(power.soundDelay * 1000.0 / 60,
                        [file = soundFile(power.sound)] { Audio::sfx->playShortAudioFile(file); });
    }
}

void countFirst(FlagTable& seen, int id, int& count) {
    if (!seen[id]) {
        seen.set(id, true);
        ++count;
    }
}

} // namespace

HauntingAction::HauntingAction(Hauntable& object)
    : hauntable(object), accelX(QelConfig::TARGETING_30_FPS ? PUSH_AT_30_FPS : PUSH), accelY(accelX) {
    _scareModel.reserve(hauntable.building.stats.regular);
}

HauntingAction::~HauntingAction() {
    // The members that Hauntable declares after this action, such as _atlasName and _loading, are
    // already destroyed here. eject would use them through unhaunt, so the ghost alone is dealt
    // with.
    if (_ghost)
        letGhostGo();
}

void HauntingAction::start() {
    _ghost = static_cast<Ghost*>(actor());
    reset();
    hauntable.haunt();

    _ghost->resetSuck();
    _ghost->haunting = true;
    _ghost->hauntable = &hauntable;
    _ghost->velocity = {};
    Audio::sfx->playShortAudioFile(_ghost->possessSound);
    // act adds one before it looks, so the tenth act is the first in which the key can end the
    // possession. A press that began it cannot also end it.
    _startCount = 0;

    BuildingStats& stats = hauntable.building.stats;
    countFirst(stats.hauntablesPossessedLookup, hauntable.data.hauntableID, stats.hauntablesPossessed);
}

void HauntingAction::stop() {
    if (!_ghost)
        return;
    endPossession();
    Audio::sfx->playShortAudioFile(_ghost->unpossessSound);
    std::exchange(_ghost, nullptr)->haunting = false;
}

void HauntingAction::eject() {
    if (!_ghost)
        return;
    endPossession();
    letGhostGo();
}

void HauntingAction::reset() {
    _hauntCount = 0;
    state = STATE_STILL;
}

void HauntingAction::endPossession() {
    reset();
    _wasMoving = false;
    Audio::sfx->stopLongAudio();
    // unhaunt goes first: it clears isHaunted, so the updateGraphics inside setDisplayState places
    // the still image and does not render the animation, whose textures are gone.
    hauntable.unhaunt();
    hauntable.setDisplayState(Hauntable::DISPLAY_NORMAL);
}

/// Touches nothing but the ghost, so it is safe while the object is being taken apart.
void HauntingAction::letGhostGo() {
    // Cleared before popAction, so that a stop coming from the pop finds no ghost and returns.
    Ghost& ghost = *std::exchange(_ghost, nullptr);
    ghost.haunting = false;
    ghost.hauntable = nullptr;
    ghost.popAction();
}

void HauntingAction::act() {
    _startCount = std::min(_startCount + 1, STEPS_BEFORE_LEAVING);

    if (_hauntCount == 0) {
        state = hauntable.velocity.lengthSqr() > MOVING_SPEED * MOVING_SPEED ? STATE_FLOATING : STATE_STILL;
        // Cleared before the controls are looked at, so a push does not outlast the key or the
        // player's control of the ghost.
        hauntable.force = {};
        _moveKeyDown = false;

        if (_ghost->controlsEnabled && !hauntable.isLoading) {
            if (wantsToLeave()) {
                _ghost->popAction();
                QelGameStats::save();
                // stop clears _ghost, so the rest of act must not run after the pop.
                return;
            }
            readPush();
            updateMoving();
            readPowers();
        }
    }

    if (_hauntCount > 0) {
        // The act that starts a power also counts its first step. A power of length 10 starts at
        // 18 and drops to 17 at once; the 18th act brings it to 0, and the keys are read again in
        // the next one.
        hauntable.isHaunting = --_hauntCount > 0;
        if (!hauntable.isHaunting)
            state = STATE_STILL;
    }

    _ghost->position = hauntable.facePos;
    hauntable.setDisplayState(displayState());
    for (int i = 0; i < QelConfig::stepsPerFrame(); ++i)
        _ghost->suckTail(1);

    // A power's animation may bring in a new face instance at any frame.
    if (_hauntCount > 0)
        hauntable.showGhostFace();
}

bool HauntingAction::wantsToLeave() const {
    const bool pressed = _ghost->leavingEnabled && _startCount >= STEPS_BEFORE_LEAVING &&
                         QelController::controller.possess.justOn();
    // Disabling the objects forces the ghost out without the key or the wait, but act asks this
    // only between powers, with the atlas loaded and the ghost's controls on.
    return pressed || !hauntable.building.hauntables->enabled;
}

void HauntingAction::readPush() {
    const int moveType = hauntable.data.moveType;
    if (moveType <= Hauntable::MOVE_NONE)
        return;

    Vector2D push = readSteering();
    if (moveType == Hauntable::MOVE_SWING)
        push.x *= SWING_FACTOR;
    if (moveType != Hauntable::MOVE_FLOAT)
        push.y = 0;
    _moveKeyDown = push.x != 0 || push.y != 0;
    // With PUSH, a sideways push of 1 on a mass of 2 gives 36, or 36.36 for an object that swings.
    hauntable.force = {accelX * push.x * hauntable.mass, accelY * push.y * hauntable.mass};
}

void HauntingAction::updateMoving() {
    const HauntableData& kind = hauntable.data;
    // Scares in every step of pushing: a moveStrength of 50 gives a strength of 5. The volume is
    // 0, so people who cannot see the source are not affected.
    if (_moveKeyDown)
        scare(kind.moveStrength / MOVE_STRENGTH_DIVISOR, 0);

    if (_moveKeyDown && !_wasMoving) {
        if (!kind.moveSound.empty())
            Audio::sfx->playLongAudioFile(soundFile(kind.moveSound));
        BuildingStats& stats = hauntable.building.stats;
        countFirst(stats.hauntsMovedLookup, kind.hauntableID, stats.hauntsUsed);
    } else if (!_moveKeyDown && _wasMoving) {
        Audio::sfx->stopLongAudio();
    }
    _wasMoving = _moveKeyDown;
}

void HauntingAction::readPowers() {
    const QelController& controller = QelController::controller;
    const BinaryControlFeature* buttons[] = {&controller.action1, &controller.action2, &controller.action3};
    const auto& powers = hauntable.data.powers;
    // If two keys go down in the same act, the first power that starts wins, because haunt refuses
    // the next one while _hauntCount is above 0.
    for (std::size_t place = 0; place < std::min(powers.size(), std::size(buttons)); ++place) {
        if (buttons[place]->justOn() && powers[place].level <= hauntable.building.stats.atmosphere())
            haunt(place);
    }
}

void HauntingAction::haunt(std::size_t place) {
    const HauntPower& power = hauntable.data.powers[place];
    const bool available = power.powerID >= 1 && power.powerID <= HauntableData::MAX_POWERS &&
                           hauntable.hasDisplayState(Hauntable::DISPLAY_HAUNTING_FIRST + power.powerID - 1);
    if (_hauntCount > 0 || !available)
        return;

    QelGameStats::save();
    scare(power.strength, power.volume);
    makeNoise(power);
    _hauntCount = std::max(power.length, SHORTEST_POWER) * 2 - 2;

    BuildingStats& stats = hauntable.building.stats;
    countFirst(stats.hauntsUsedLookup.at(hauntable.data.hauntableID), power.powerID, stats.hauntsUsed);
    state = STATE_HAUNTING_FIRST + static_cast<int>(place);
    tellSpecials(place);
}

/// Of two or three powers the last is the trigger, and the one before it the pre-trigger.
void HauntingAction::tellSpecials(std::size_t place) const {
    const std::size_t powers = hauntable.data.powers.size();
    if (powers < 2 || powers > HauntableData::MAX_POWERS)
        return;

    BuildingSpecials& specials = *hauntable.building.specials;
    if (place == powers - 1)
        specials.checkHauntableTrigger(hauntable.data.hauntableID);
    else if (place == powers - 2)
        specials.checkHauntablePreTrigger(hauntable.data.hauntableID);
}

void HauntingAction::scare(double strength, double volume) {
    // Sums the fear actually added, which shrinks as people get used to the object, so a power
    // that brought on the vignette once may fail to do so later.
    double total = 0;
    for (const auto& person : hauntable.building.people->getPeopleInRoom(hauntable.roomID))
        total += _scareModel.scare(*person, _ghost->position, strength, volume);

    if (total > VIGNETTE_TOTAL && strength > VIGNETTE_STRENGTH && GameScreen::playVignette)
        GameScreen::playVignette();
}

/// The display states are numbered like the states, but an object that only coasts shows as still.
int HauntingAction::displayState() const {
    const bool moving = state == STATE_MOVING || state == STATE_FLOATING;
    return moving && !_moveKeyDown ? Hauntable::DISPLAY_POSSESSED : state;
}

} // namespace qel
