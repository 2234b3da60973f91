#pragma once

#include "platform/host/sdl/SdlWindow.h"
#include "support/RealGame.h"

namespace qel::bench {

/// The desktop game on a clock that the benchmark moves, with its textures and its picture in a real window.
/// What the shipped game leaves to other threads is done within the frames, so it counts in their times.
class WindowedGame : private SdlWindow, public test::RealGame {
public:
    WindowedGame();

    /// Returns when the picture is on the display.
    void show(const DrawList& list);
    void show() { show(host.drawList()); }
};

} // namespace qel::bench
