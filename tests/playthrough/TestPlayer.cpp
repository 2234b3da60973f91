/*
 * Takes a simulated player through the town, building by building, in one of four styles. Most
 * tasks have the same shape: keepAt repeats a turn until a condition on the building's live
 * statistics holds, and fails after too long. Such a task works on the building where the ghost
 * is, so travel has to come first. For a thorough player, atmosphere, haunts and hidden ghosts are
 * dealt with while people are left, and only then is the building emptied.
 */
#include "playthrough/TestPlayer.h"

#include "game/QelConfig.h"
#include "game/data/QelGameStats.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/core/Require.h"

#include <algorithm>

namespace qel::test {
namespace {

constexpr double SECONDS_FOR_A_TASK = 20 * 60;
/// When nothing has changed for this long, somebody is probably standing out of reach.
constexpr double SECONDS_OF_PATIENCE = 90;
/// Half a second between one haunt and the next, as a person would need.
constexpr int STEPS_TO_THINK = 30;

constexpr int FRANTIC_IN_EACH = 2;
constexpr int LEAPS_WANTED = 10;

auto franticHere() {
    return std::ranges::count_if(RealGame::building().people->personList,
                                 [](const auto& person) { return person->fear() >= Person::FEAR_FREAKED; });
}

bool hasGoneHome(int ghostID) {
    const Ghost& ghost = *GhostManager::instance().ghostIDLookup[ghostID];
    return ghost.found && ghost.building && ghost.building->buildingID == Building::BUILDING_CLOCK;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Style style) {
    // Indexed by the enum's value, so the names must keep the order of Style.
    constexpr const char* NAMES[] = {"Plain", "Gentle", "Fierce", "Thorough"};
    return out << NAMES[static_cast<int>(style)];
}

void TestPlayer::emptyTheTown() {
    if (_style == Style::Fierce)
        spreadFrenzy();
    for (const BuildingPlan& plan : townPlan()) {
        // Passing over empty buildings lets the player start in the middle of a game.
        if (plan.stats->people == 0)
            continue;
        _pilot.travelTo(plan.id);
        if (_style == Style::Thorough) {
            // The tenth ghost is freed in the last building, and can be played only while someone is left.
            _sparesSome = &plan == &townPlan().back();
            fillAtmosphere();
            tryEverything();
            freeSpecials();
            _game.runUntil([&] { return std::ranges::all_of(plan.specialsList, hasGoneHome); },
                           "the freed ghosts to go home");
            // Clears the flag before the ghosts are played, so that the scareOut below is free to
            // empty the last building. That call also travels back, because playEveryGhost goes to
            // the clock building.
            if (std::exchange(_sparesSome, false))
                playEveryGhost();
        }
        scareOut(plan.id);
        // For a thorough player there is nothing left to do here; the other styles free their
        // ghosts now.
        freeSpecials();
    }
}

void TestPlayer::scareOut(int buildingID, int left) {
    _pilot.travelTo(buildingID);
    const BuildingStats& stats = RealGame::building().stats;
    keepAt(
        "scare the people out", [&] { return stats.regular <= left; },
        [this] {
            // The frantic leap only if they happen to be by a window, so each new place is a new chance.
            if (_style == Style::Fierce && franticHere() > 0 && QelGameStats::totalJumped < LEAPS_WANTED)
                stepOutAndBack();
            else
                scareSomebody();
        });
}

/// Takes one turn after another at a task in the current building.
void TestPlayer::keepAt(std::string_view task, const std::function<bool()>& done,
                        const std::function<void()>& turn) {
    const std::string place = RealGame::building().buildingName;
    const BuildingStats& stats = RealGame::building().stats;
    const auto progress = [&] { return std::pair(stats.people, stats.hauntsUsed); };
    const auto seconds = [this] { return _game.host.now() / 1000; };

    const double start = seconds();
    double lastChange = start;
    while (!done()) {
        require(seconds() - start < SECONDS_FOR_A_TASK, "Could not ", task, " in the ", place, ": ",
                stats.people, " inside, atmosphere ", stats.atmosphere());
        const auto before = progress();
        if (stats.regular > 0 && seconds() - lastChange > SECONDS_OF_PATIENCE) {
            stepOutAndBack();
            lastChange = seconds();
        }
        turn();
        // Pauses for 30 steps, which is 15 frames at two steps a frame, but goes on as soon as the
        // task is done.
        _game.host.runUntil(done, STEPS_TO_THINK / QelConfig::stepsPerFrame());
        if (progress() != before)
            lastChange = seconds();
    }
}

/// Time stands still in a building that the ghost has left, so a few frantic people in each add up.
void TestPlayer::spreadFrenzy() {
    for (const BuildingPlan& plan : townPlan()) {
        _pilot.travelTo(plan.id);
        // A building with no ordinary people left counts as finished too, or the wait for two
        // frantic ones would run into the time limit.
        keepAt(
            "start a frenzy", [&] { return franticHere() >= FRANTIC_IN_EACH || plan.stats->regular == 0; },
            [this] { scareSomebody(); });
    }
}

void TestPlayer::fillAtmosphere() {
    const BuildingStats& stats = RealGame::building().stats;
    keepAt(
        "fill the atmosphere", [&] { return stats.atmosphere() == BuildingStats::MAX_ATMOSPHERE; },
        [this] {
            if (!scareSomebody())
                stirASpecial();
        });
}

// The list is made once and gone through in each turn. Haunts that are locked or already tried are
// passed over by use, so a locked one gets another chance in a later turn, when the atmosphere may
// have risen.
void TestPlayer::tryEverything() {
    const std::vector<Haunt> all = haunts();
    keepAt(
        "try every haunt", [&] { return std::ranges::all_of(all, &Haunt::isTried); },
        [&] {
            for (const Haunt& haunt : all)
                use(haunt, [&] { return !haunt.isTried(); });
        });
}

void TestPlayer::freeSpecials() {
    const BuildingStats& stats = RealGame::building().stats;
    keepAt(
        "free the ghosts", [&] { return stats.special == 0; },
        [&] {
            const Haunt trigger = triggerOfASpecial().value();
            const int standing = stats.special;
            // A locked trigger needs more atmosphere, which the power before it can raise. If use
            // declines an unlocked one, nothing is awaited and the next turn tries again.
            if (!trigger.isUnlocked())
                stirASpecial();
            else if (use(trigger, [] { return true; }))
                _game.runUntil([&] { return stats.special < standing; }, "a ghost to rise", 10);
        });
}

void TestPlayer::playEveryGhost() {
    _pilot.travelTo(Building::BUILDING_CLOCK);
    for (const Ghost* wanted : GhostManager::instance().ghostList) {
        if (!wanted->found)
            continue;
        // The condition also does the playing, one move at each check: steer to the ghost, possess
        // it when it is near, and let go once it is under control. A ghost that has been played
        // before passes at the first check.
        _game.runUntil(
            [&] {
                if (wanted->humanControl)
                    _pilot.letGo();
                else if (RealGame::ghost().nearGhost == wanted)
                    _pilot.tap(Control::Possess);
                else
                    _pilot.steerTo(wanted->position);
                return QelGameStats::ghostUsage[wanted->ghostID] > 0;
            },
            "a turn as the " + wanted->ghostName);
    }
}

/// People stand in new places whenever the ghost comes in.
void TestPlayer::stepOutAndBack() {
    const Building& building = RealGame::building();
    const int here = building.buildingID;
    // A building left of home steps to its right and any other to its left, so the detour leads
    // toward home and not off the end of the row.
    _pilot.travelTo((building.leftOfHome ? building.buildingRight : building.buildingLeft)->buildingID);
    _pilot.travelTo(here);
}

} // namespace qel::test
