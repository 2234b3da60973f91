/*
 * Picks the buildings to measure and keeps up the chase in one of them. The constructor plays the
 * lead-in frames through stir, which raises fear and steers, so a benchmark starts in the middle
 * of a chase.
 */
#include "harness/Panic.h"

#include "game/data/BuildingStats.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/core/Require.h"

#include <algorithm>

namespace qel::bench {
namespace {

constexpr double FEAR = (Person::FEAR_PANICKED + Person::FEAR_FREAKED) / 2;
constexpr int FRAMES_PER_CHASE = 90;
constexpr int LEAD_IN_FRAMES = 120;

} // namespace

std::vector<const BuildingPlan*> peopledBuildings() {
    std::vector<const BuildingPlan*> plans;
    for (const BuildingPlan& plan : townPlan()) {
        if (plan.stats->people > 0)
            plans.push_back(&plan);
    }
    // Negation puts the largest count first; equal counts keep the plan's order.
    std::ranges::stable_sort(plans, {}, [](const BuildingPlan* plan) { return -plan->stats->people; });
    return plans;
}

Panic::Panic(test::RealGame& game, const BuildingPlan& building) : _pilot(game) {
    game.skipTo(building.id);
    while (_frames < LEAD_IN_FRAMES) {
        stir();
        game.host.runFrames();
    }
}

void Panic::stir() {
    const auto& people = test::RealGame::building().people->personList;
    require(!people.empty(), "Everyone has fled");
    for (const auto& person : people) {
        if (person->fear() < FEAR)
            person->setFear(FEAR);
    }
    // Calls 0 to 89 pursue the first person and 90 to 179 the second; the modulo wraps round the
    // list at its present size.
    _pilot.steerTo(people[_frames++ / FRAMES_PER_CHASE % people.size()]->eyePosition());
}

} // namespace qel::bench
