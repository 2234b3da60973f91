// One step of a crowded building, with the rest of the town alive beside it.

#include "harness/Bench.h"
#include "platform/core/Text.h"
#include "support/HauntingFixture.h"

#include <algorithm>
#include <array>

namespace qel::bench {
namespace {

constexpr int PEOPLE = 18;
constexpr int OBJECTS = 45;
constexpr int OBJECTS_IN_A_ROW = 14;
constexpr int WARM_UP_STEPS = 600;
constexpr int STEPS = 6000;
constexpr int STEPS_PER_TURN = 45;

class CrowdedTown : public test::HauntingFixture {
public:
    CrowdedTown() {
        // The vases must be in the house's data before any building is set up from it.
        addVases();
        for (BuildingStats& record : _otherRecords) {
            record = BuildingStats(PEOPLE + 1, 1);
            const auto& other = _others.emplace_back(
                makeBuilding(record, Building::BUILDING_HOSPITAL, concat("other", _others.size())));
            other->init(house.data);
        }
        enter(PEOPLE);

        // Pushing must keep the physics busy without driving the people out.
        house.kind(test::SmallHouse::VASE).moveStrength = 0;
        ghost().pushAction(object(test::SmallHouse::VASE).hauntingAction);
    }

    void measure(Report& report) {
        std::vector<double> times;
        std::size_t quietSteps = 0, allocations = 0;
        // Negative steps warm up: they run in full but are left out of the figures. Division
        // rounds towards zero, so steps -44 to 44 all push right; from then on the direction
        // changes every 45 steps, with 45 to 89 going left.
        for (int i = -WARM_UP_STEPS; i < STEPS; ++i) {
            // Right beats left, so this shoves the vase to and fro.
            if (i / STEPS_PER_TURN % 2 == 0)
                host.pressKey(key::RIGHT);
            else
                host.releaseKey(key::RIGHT);
            host.pressKey(key::LEFT);
            // Cleared before the step, so that any record found afterwards was made by it.
            host.recordedAudio().clearRecords();
            // Copied out here because the copy allocates, which must not count towards the step.
            const auto targetsBefore = targets();

            std::size_t allocated = 0;
            // One run of the step yields both figures, so the time includes whatever counting the
            // allocations costs.
            const double time = millisecondsOf([&] { allocated = allocationsOf([this] { step(); }); });
            if (i < 0)
                continue;
            times.push_back(time);
            // A step is quiet if it recorded no sound and left the list of targets identical.
            // Somebody arriving or leaving changes that list too.
            if (host.recordedAudio().records().empty() && targets() == targetsBefore) {
                ++quietSteps;
                allocations += allocated;
            }
        }

        const double median = percentile(times, 0.5);
        report.atMost("a step with 18 people and 45 objects", 100 * median / FRAME_MILLISECONDS, 2,
                      "% of a frame");
        report.note("the slowest step but one in a hundred", percentile(times, 0.99), "ms");
        // Tells how many steps the limit below covers: 5,400 quiet ones out of 6,000 would be 90%.
        report.note("steps that start no sound and plan no route", 100.0 * quietSteps / STEPS, "%");
        report.atMost("heap allocations in those steps", static_cast<double>(allocations), 0);
    }

private:
    // GoogleTest declares this pure virtual, so it needs a body before the fixture can be created
    // outside a test.
    void TestBody() override {}

    /// In rows that fall and pile up on the ground floor.
    void addVases() {
        auto& groups = house.data->physicsHauntableList;
        // A copy, not a reference, since push_back may move the elements of the list.
        PhysicsGroup vase = *std::ranges::find(groups, test::SmallHouse::VASE, &PhysicsGroup::id);
        // Counts the groups that the house already has, so the total comes to OBJECTS. The vase
        // with i = 15 is in row 1, column 1, at x = -510 and y = -170.
        for (int i = 0; std::ssize(groups) < OBJECTS; ++i) {
            const int row = i / OBJECTS_IN_A_ROW;
            vase.x = -580 + 70 * (i % OBJECTS_IN_A_ROW);
            vase.y = -100 - 70 * row;
            groups.push_back(vase);
            // Keeps the kind's count in step with the groups added.
            ++house.kind(test::SmallHouse::VASE).instances;
        }
    }

    std::vector<std::pair<const GraphVert*, double>> targets() const {
        std::vector<std::pair<const GraphVert*, double>> all;
        for (const auto& walker : building->people->personList)
            all.emplace_back(walker->targetGraphPos().vert, walker->targetGraphPos().dist);
        return all;
    }

    // Declared before the buildings made with them, and so destroyed after them.
    std::array<BuildingStats, 4> _otherRecords;
    std::vector<std::shared_ptr<Building>> _others;
};

const Benchmark benchmark("town", [](Report& report) { CrowdedTown().measure(report); });

} // namespace
} // namespace qel::bench
