// The slowest frame of getting into an object, of starting its power and of leaving it, for every object of
// the town. Textures are read and uploaded, and saves are made, within the frames that are timed.

#include "game/data/BuildingStats.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/BuildingPeople.h"
#include "harness/Bench.h"
#include "harness/Panic.h"
#include "harness/WindowedGame.h"
#include "platform/core/Require.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel::bench {
namespace {

using test::Control;

/// Enough for a press to be seen, and for what it starts to load.
constexpr int FRAMES_PER_PRESS = 3;
constexpr double SECONDS_TO_SETTLE = 0.5;

class Tour {
public:
    void measure(Report& report) {
        _game.skipToTown();
        for (const BuildingPlan* building : peopledBuildings()) {
            _game.skipTo(building->id);
            for (const auto& object : _game.building().hauntables->hauntableList)
                visit(*object);
        }
        require(!_powers.empty(), "No power was used");

        report.note("objects possessed", static_cast<double>(_entries.size()));
        for (const auto& [what, times] :
             {std::pair("possessing", _entries), {"starting a power", _powers}, {"leaving", _exits}}) {
            report.note(concat(what, ", median"), percentile(times, 0.5), "ms");
            report.atMost(concat(what, ", slowest"), percentile(times, 1), FRAME_MILLISECONDS, "ms");
        }
    }

private:
    void visit(const Hauntable& object) {
        _game.ghost().position = object.position;
        _game.ghost().velocity = {};
        _game.runSeconds(SECONDS_TO_SETTLE);
        const double entry = press(Control::Possess);
        if (!_game.ghost().haunting)
            return;
        _entries.push_back(entry);
        _game.runSeconds(SECONDS_TO_SETTLE);

        // With every power unlocked, and somebody still there to be scared.
        _game.building().stats.setAtmosphere(BuildingStats::MAX_ATMOSPHERE);
        const double power = press(Control::Power1);
        if (_game.ghost().hauntable->isHaunting)
            _powers.push_back(power);
        _game.runUntil(
            [this] {
                for (const auto& person : _game.building().people->personList)
                    person->setFear(Person::FEAR_CALM);
                return !_game.ghost().hauntable->isHaunting;
            },
            "the power to end");
        _exits.push_back(press(Control::Possess));
        _pilot.leave();
    }

    double press(Control control) {
        double slowest = 0;
        _pilot.hold(control);
        for (int frame = 0; frame < FRAMES_PER_PRESS; ++frame) {
            slowest = std::max(slowest, millisecondsOf([this] {
                                   _game.host.runFrames();
                                   _game.host.drawList();
                               }));
        }
        _pilot.letGo();
        return slowest;
    }

    WindowedGame _game;
    test::Pilot _pilot{_game};
    std::vector<double> _entries, _powers, _exits;
};

const Benchmark benchmark("possessing", [](Report& report) { Tour().measure(report); });

} // namespace
} // namespace qel::bench
