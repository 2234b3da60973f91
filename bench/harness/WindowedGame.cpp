/*
 * Joins a game to a real window, which supplies its renderer and shows its draw lists.
 */
#include "harness/WindowedGame.h"

#include <epoxy/gl.h>

namespace qel::bench {
namespace {

HeadlessOptions drawingInto(SdlWindow& window) {
    return {.savesInBackground = true,
            .createRenderer = [&window](const auto& profiles) { return window.createRenderer(profiles); }};
}

} // namespace

WindowedGame::WindowedGame() : RealGame(test::Build::Desktop, drawingInto(*this)) {
    // Without this, present could wait for vertical sync and distort the times.
    SDL_GL_SetSwapInterval(0);
    SdlWindow::show();
}

void WindowedGame::show(const DrawList& list) {
    host.renderer()->draw(list);
    present();
    glFinish();
}

} // namespace qel::bench
