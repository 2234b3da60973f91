// From nothing to the title on the display, on the host that the game ships with.

#include "framework/screens/ScreenManager.h"
#include "game/QelGame.h"
#include "game/screens/TitleScreen.h"
#include "harness/Bench.h"
#include "platform/host/sdl/SdlHost.h"
#include "support/Folders.h"

#include <cstdlib>

namespace qel::bench {
namespace {

void measure(Report& report) {
    const test::TempFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);

    SdlHost host(HostOptions::desktop());
    QelGame game;
    game.start();
    // The host draws the frame that is under way before it stops.
    const Connection watching = host.frame.add([&] {
        if (!game.screenManager())
            return;
        const auto* title = dynamic_cast<const TitleScreen*>(game.screenManager()->currentScreen);
        if (title && title->graphic->numChildren() > 0)
            host.exit();
    });
    host.run();
    report.atMost("start to the title's first picture", host.now(), 1000, "ms");
}

const Benchmark benchmark("start-up", measure);

} // namespace
} // namespace qel::bench
