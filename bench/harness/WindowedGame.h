#pragma once

#include "platform/host/sdl/SdlWindow.h"
#include "support/RealGame.h"

namespace qel::bench {

/// The desktop game on a clock that the benchmark moves, with its textures and its picture in a real window.
/// It saves as the shipped game does. Textures, which that may decode on other threads, are decoded within
/// the frames and count in their times.
class WindowedGame : private SdlWindow, public test::RealGame {
public:
    WindowedGame();

    /// Returns when the picture is on the display.
    void show(const DrawList& list);
    void show() { show(host.drawList()); }
};

} // namespace qel::bench
