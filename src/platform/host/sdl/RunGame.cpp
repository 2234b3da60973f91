#include "platform/host/sdl/RunGame.h"

#include "platform/core/Log.h"
#include "platform/host/sdl/SdlHost.h"

#include <cstdlib>

namespace qel {

int runOnSdlHost(const HostOptions& options, const std::function<std::shared_ptr<void>()>& startGame) {
    try {
        SdlHost host(options);
        const std::shared_ptr<void> game = startGame();
        host.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The window has gone by now, so the box cannot hide behind a full screen.
        logLine(concat(SdlWindow::TITLE, ": ", error.what()));
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SdlWindow::TITLE, error.what(), nullptr);
        return EXIT_FAILURE;
    }
}

} // namespace qel
