/*
 * Turns changes of fear into a behaviour, a shock, a cry and a gain in the building's atmosphere.
 * setFear() compares the old value with the new one to find the levels crossed, then stores it and
 * calls enterFearBand() when the whole tens change. calmDown() feeds a slightly lower value
 * through the same path.
 */
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/Person.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace qel {
namespace {

constexpr double FEAR_MAX = 100;
constexpr double FEAR_PER_BAND = 10;
constexpr double ATMOSPHERE_PER_FEAR = 0.034;

constexpr int HOLD_TICKS = 150;
constexpr int FREAKED_HOLD_TICKS = 450;
constexpr int SHOCK_TICKS = 14;
constexpr int SHOCK_TYPES = 3;

} // namespace

void Person::setFear(double value) {
    if (value >= FEAR_SCARED)
        leaveConversation();

    const auto crosses = [&](double level) { return _fear < level && level <= value; };
    // These tests read the old fear, so they come before it is stored. A leap from 10 to 95
    // crosses all four levels, and the last block then lengthens the hold to 450 and cancels the
    // shock.
    if (crosses(FEAR_NERVOUS) || crosses(FEAR_SCARED) || crosses(FEAR_PANICKED))
        _fearCount = HOLD_TICKS;
    if (crosses(FEAR_SCARED)) {
        shockedType = 1 + Random::below(SHOCK_TYPES);
        shockedCount = SHOCK_TICKS;
        isShocked = true;
    }
    if (crosses(FEAR_FREAKED)) {
        _fearCount = FREAKED_HOLD_TICKS;
        shockedCount = 0;
        isShocked = false;
    }

    const bool rising = value > _fear;
    if (rising)
        building->stats.setAtmosphere(building->stats.atmosphere() + ATMOSPHERE_PER_FEAR * (value - _fear));
    if (rising || _fearCount == 0)
        _fear = std::clamp(value, FEAR_CALM, FEAR_MAX);

    // The levels 20, 40, 60 and 90 are whole tens, so no change of behaviour falls inside a band;
    // 39.9 is still band 3.
    const int band = static_cast<int>(_fear / FEAR_PER_BAND);
    if (band != _fearSimple) {
        _fearSimple = band;
        enterFearBand(rising);
    }
}

void Person::enterFearBand(bool rising) {
    using Line = PersonVoice::Line;
    const auto risesInto = [&](const PersonThinkingAction& behaviour) {
        // Must be asked before replaceAction() changes the current action. A rise from 45 to 50
        // keeps the behaviour and stays silent.
        return rising && currentAction != &behaviour;
    };

    // The leaving flag is written last, so a behaviour starts with the flag of the band before it: rising
    // into panic only changes room, while coming down from panic may head for an exit.
    if (_fear < FEAR_NERVOUS) {
        replaceAction(_relaxing);
        isLeaving = false;
    } else if (_fear < FEAR_SCARED) {
        if (risesInto(_worrying))
            say(Line::Worried);
        replaceAction(_worrying);
        isLeaving = false;
    } else if (_fear < FEAR_PANICKED) {
        if (risesInto(_dreading))
            say(Random::next() >= 0.5 ? Line::Worried : Line::Gasp);
        replaceAction(_dreading);
        isLeaving = false;
    } else if (_fear < FEAR_FREAKED) {
        if (risesInto(_panicking))
            say(Line::Scream);
        replaceAction(_panicking);
        isLeaving = true;
    } else {
        if (risesInto(_freaking))
            say(Line::Freakout);
        replaceAction(_freaking);
        isLeaving = Random::next() >= 0.5;
    }
}

void Person::calmDown() {
    if (_fearCount > 0)
        --_fearCount;
    // A rationality of 1 takes off 0.13 per slow tick, one of 5 takes off 0.25. setFear() ignores
    // the fall while the hold lasts.
    if (_fear > 0)
        setFear(_fear - (1 + 0.3 * rationality) * 0.1);
}

} // namespace qel
