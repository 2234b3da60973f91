#pragma once

#include "framework/maths/Vector2D.h"
#include "support/RealGame.h"

#include <array>

namespace qel {
class Hauntable;
}

namespace qel::test {

/// The controls, as the game names them. Some share a key or a button.
enum class Control {
    Left,
    Right,
    Up,
    Down,
    Possess,
    Power1,
    Power2,
    Power3,
    Next,
    Back,
    Options,
    Achievements,
    Quit
};

enum class Device { Keys, Pad };

/// A pair of hands. It looks at the game's state, but acts by keys or by a pad of its own alone.
class Pilot {
public:
    /// With keys on the desktop and a pad on the console.
    explicit Pilot(RealGame& game);
    Pilot(RealGame& game, Device device);
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    void hold(Control control, bool down = true);
    /// Down, a frame, up, a frame.
    void tap(Control control);
    void letGo();

    /// Holds the directions that bring the ghost to rest at `target`; call it before each frame.
    void steerTo(Vector2D target);
    void flyTo(Vector2D target, double within = 20);

    /// Flies to an object and gets inside it. Answers false if that has not worked after some seconds.
    bool possess(const Hauntable& object);
    /// Uses the power in that place, from 0, and waits for it to end.
    void usePower(int place);
    /// Leaves the object that the ghost is in, if any.
    void leave();

    /// Flies out at one side after another until the ghost is in that building.
    void travelTo(int buildingID);

private:
    RealGame& _game;
    Pad* _pad = nullptr;
    std::array<bool, static_cast<std::size_t>(Control::Quit) + 1> _held{};
};

} // namespace qel::test
