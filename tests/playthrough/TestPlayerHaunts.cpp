// How the test player chooses a haunt and uses it.

#include "playthrough/TestPlayer.h"

#include "game/QelConfig.h"
#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/BuildingPeople.h"

#include <algorithm>

namespace qel::test {
namespace {

constexpr double STEPS_PER_SECOND = 60;
/// A push goes left and then right, so that the object stays about where it was.
constexpr int STEPS_EACH_WAY = 30;

constexpr double SECONDS_TO_CHANGE_OBJECT = 1;
constexpr double FLYING_SPEED = 900; ///< Units a second, starting and stopping included.

/// Further than anyone gets in a frame.
constexpr double STRIDE = 20;
/// More than the neighbours and a step's walk can add to a person's fear between a look and a press.
constexpr double FEAR_MARGIN = 5;
/// So many are kept from panic while the game must not end, since panic is catching.
constexpr int PEOPLE_SPARED = 4;

bool isOnTheWayOut(const Person& person) {
    return person.isExiting || person.isJumping ||
           (person.hasTarget() && person.targetGraphPos().vert->roomID == 0);
}

/// In the room, or perhaps in it a moment from now.
bool isAround(const Person& person, int roomID) {
    const auto leadsIn = [&](const GraphNode* end) {
        return end->roomID == roomID ||
               (Vector2D::distance(end->position, person.position) < STRIDE &&
                std::ranges::count(end->connections, roomID, &GraphNode::roomID) > 0);
    };
    return leadsIn(person.currentGraphPos.vert->node1) || leadsIn(person.currentGraphPos.vert->node2);
}

bool isInside(const Hauntable& object) {
    return object.isHaunted && !object.isLoading;
}

/// Where the ghost would be seen.
Vector2D faceOf(const Hauntable& object) {
    return isInside(object) ? RealGame::ghost().position : object.position;
}

} // namespace

bool TestPlayer::Haunt::isUnlocked() const {
    return place == PUSH || object->data.powers[place].level <= object->building.stats.atmosphere();
}

bool TestPlayer::Haunt::isTried() const {
    const BuildingStats& stats = object->building.stats;
    const int id = object->data.hauntableID;
    return place == PUSH ? stats.hauntsMovedLookup[id]
                         : stats.hauntsUsedLookup[id][object->data.powers[place].powerID];
}

double TestPlayer::Haunt::seconds() const {
    return 2 * (place == PUSH ? STEPS_EACH_WAY : object->data.powers[place].length) / STEPS_PER_SECOND;
}

double TestPlayer::Haunt::fright(const Person& person, bool seen) const {
    const double strength =
        place == PUSH ? object->data.moveStrength / 10 : object->data.powers[place].strength;
    const double volume = place == PUSH ? 0 : object->data.powers[place].volume;
    const double distance = Vector2D::distance(person.position, faceOf(*object));
    const double felt = ScareModel::reaching(volume + (seen ? strength : 0), distance);
    return ScareModel::fearAdded(person, std::clamp(felt, 0.0, strength));
}

std::vector<TestPlayer::Haunt> TestPlayer::haunts() {
    std::vector<Haunt> all;
    for (const auto& object : RealGame::building().hauntables->hauntableList) {
        for (int place = 0; place < std::ssize(object->data.powers); ++place)
            all.push_back({object.get(), place});
        if (object->data.moveType != Hauntable::MOVE_NONE)
            all.push_back({object.get(), Haunt::PUSH});
    }
    return all;
}

/// The power that frees one of the ghosts who still hide here; of several, the first to be unlocked.
std::optional<TestPlayer::Haunt> TestPlayer::triggerOfASpecial() {
    std::map<double, Haunt> byLevel;
    for (const int id : RealGame::building().specialsList) {
        const Ghost& special = *GhostManager::instance().ghostIDLookup[id];
        for (const auto& object : RealGame::building().hauntables->hauntableList) {
            const auto& powers = object->data.powers;
            if (!special.found && object->data.hauntableID == special.hauntableTrigger)
                byLevel.insert({powers.back().level, {object.get(), static_cast<int>(powers.size()) - 1}});
        }
    }
    return byLevel.empty() ? std::nullopt : std::optional(byLevel.begin()->second);
}

/// Uses the haunt that promises most for the time it takes. Answers false if none promises anything.
bool TestPlayer::scareSomebody() {
    // A ghost who is still hiding is the sure way to a full atmosphere.
    const std::optional<Haunt> keptForLater = _style == Style::Thorough ? triggerOfASpecial() : std::nullopt;
    std::optional<Haunt> best;
    double bestRate = 0;
    for (const Haunt& haunt : haunts()) {
        const double flight =
            Vector2D::distance(RealGame::ghost().position, haunt.object->position) / FLYING_SPEED;
        const double seconds =
            haunt.seconds() + (isInside(*haunt.object) ? 0 : SECONDS_TO_CHANGE_OBJECT + flight);
        // People get used to an object, until it does half as much.
        const double freshness = 1 + 1.0 / (1 + _uses[haunt.object]);
        const double rate = freshness * worth(haunt) / seconds;
        if (rate > bestRate && haunt != keptForLater && haunt.isUnlocked() && !goesTooFar(haunt)) {
            best = haunt;
            bestRate = rate;
        }
    }
    if (best)
        use(*best, [&] { return worth(*best) > 0; });
    return best.has_value();
}

/// The power before a hiding ghost's trigger raises the atmosphere even in an empty building.
void TestPlayer::stirASpecial() {
    if (const std::optional<Haunt> trigger = triggerOfASpecial())
        use({trigger->object, trigger->place - 1}, [] { return true; });
}

/// Goes into the object and, if by then it is still wanted and safe, does the haunt.
bool TestPlayer::use(const Haunt& haunt, const std::function<bool()>& stillWanted) {
    const auto goAhead = [&] {
        return !QelGameStats::checkComplete() && haunt.isUnlocked() && stillWanted() && !goesTooFar(haunt);
    };
    if (!goAhead())
        return false;
    ++_uses[haunt.object];
    if (!_pilot.possess(*haunt.object) || !goAhead())
        return false;

    if (haunt.place == Haunt::PUSH)
        push(goAhead);
    else
        _pilot.usePower(haunt.place);
    return true;
}

void TestPlayer::push(const std::function<bool()>& goOn) {
    for (const Control way : {Control::Left, Control::Right}) {
        for (int step = 0; step < STEPS_EACH_WAY && goOn(); step += QelConfig::stepsPerFrame()) {
            _pilot.hold(way);
            _game.host.runFrames();
        }
        _pilot.letGo();
    }
}

/// The useful fear that a haunt would cause just now. It counts for more the nearer a person is to the aim.
double TestPlayer::worth(const Haunt& haunt) const {
    const double aim = _style == Style::Fierce ? Person::FEAR_FREAKED : Person::FEAR_PANICKED;
    double sum = 0;
    for (const auto& person : RealGame::building().people->getPeopleInRoom(haunt.object->roomID)) {
        const double fear = person->fear();
        if (fear >= aim || isOnTheWayOut(*person))
            continue;
        double fright = haunt.fright(*person, person->canSee(faceOf(*haunt.object)));
        if (haunt.place == Haunt::PUSH)
            fright *= 2 * STEPS_EACH_WAY / (1 + person->firstScareFactor);
        const double after = std::min(fear + fright, aim + FEAR_MARGIN);
        sum += (after - fear) * (aim + fear + after);
    }
    return sum;
}

/// Whether at its worst a haunt could make a gentle player's victim frantic, or leave too few behind.
bool TestPlayer::goesTooFar(const Haunt& haunt) const {
    int staying = 0;
    bool panicsOne = false;
    for (const auto& person : RealGame::building().people->personList) {
        const int times = haunt.place == Haunt::PUSH ? QelConfig::stepsPerFrame() : 1;
        const double fright =
            isAround(*person, haunt.object->roomID) ? times * haunt.fright(*person, true) : 0;
        const auto couldReach = [&](double level) {
            return fright > 0 && person->fear() + fright + FEAR_MARGIN >= level;
        };
        if (_style == Style::Gentle && couldReach(Person::FEAR_FREAKED))
            return true;
        if (person->fear() >= Person::FEAR_PANICKED || isOnTheWayOut(*person))
            continue;
        if (couldReach(Person::FEAR_PANICKED))
            panicsOne = true;
        else
            ++staying;
    }
    return _sparesSome && panicsOne && staying < PEOPLE_SPARED;
}

} // namespace qel::test
