/*
 * Starts SDL's video system, makes one hidden window and later gives it an OpenGL context, trying
 * the caller's profiles in order until a renderer can be built. Construction either succeeds fully
 * or shuts SDL down and throws. The window comes first and `createRenderer` after it, since a
 * context belongs to a window; the destructor undoes this in reverse.
 */
#include "platform/host/sdl/SdlWindow.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <utility>

namespace qel {
namespace {

constexpr int START_WIDTH = 1280;
constexpr int START_HEIGHT = 720;
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;

struct ContextKind {
    const char* name;
    int mask;
    int major;
    int minor;
};

/// By `GpuProfile`.
constexpr ContextKind CONTEXT_KINDS[] = {
    {"OpenGL 3.3", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
    {"OpenGL 2.1", 0, 2, 1},
    {"OpenGL ES 2", SDL_GL_CONTEXT_PROFILE_ES, 2, 0},
};

// A constructor that throws gets no destructor call, so SDL is shut down here. `reason` already
// holds its own copy of SDL's error text, which therefore outlives SDL_Quit.
[[noreturn]] void failToOpen(const std::string& reason) {
    SDL_Quit();
    throw Error("Cannot open a window with OpenGL: " + reason);
}

int pixels(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

SdlWindow::SdlWindow() {
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        failToOpen(SDL_GetError());
    // With no display SDL falls back on drawing to nowhere, and the game would run unseen for ever.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        failToOpen("there is no display");

    // These sizes must be set before the window is made, because SDL picks the window's pixel
    // format from them.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, START_WIDTH,
                               START_HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!_window)
        failToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(_window, MIN_WIDTH, MIN_HEIGHT);
    // Nothing is typed, and an input method would take held letter keys for itself.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    // The context goes before its window, and both before SDL_Quit. `_context` is null if no
    // renderer was made.
    if (_context)
        SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::unique_ptr<Renderer> SdlWindow::createRenderer(const std::vector<GpuProfile>& profiles) {
    std::string failures;
    for (const GpuProfile profile : profiles) {
        // The enumerator's number is the index, so the table must keep the order of `GpuProfile`
        // and have an entry for each.
        const ContextKind& kind = CONTEXT_KINDS[static_cast<int>(profile)];
        // SDL reads these attributes when a context is created, so they are set anew for each
        // attempt.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.mask);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        try {
            _context = SDL_GL_CreateContext(_window);
            if (!_context)
                throw Error(SDL_GetError());
            // Only against tearing: the frames keep their own time, so it may well fail.
            SDL_GL_SetSwapInterval(1);
            // An `Error` from the renderer's constructor counts as a failed profile too: the
            // context is deleted below and the next profile is tried.
            return std::make_unique<GlRenderer>(profile);
        } catch (const Error& error) {
            // The reasons pile up for the final error, as in "OpenGL 3.3: ...; OpenGL 2.1: ...".
            failures += concat(failures.empty() ? "" : "; ", kind.name, ": ", error.what());
            if (_context)
                SDL_GL_DeleteContext(std::exchange(_context, nullptr));
        }
    }
    throw Error(concat("The graphics driver offers no usable OpenGL (", failures, ")"));
}

void SdlWindow::setFullScreen(bool fullScreen) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP covers the desktop without changing the display mode. A
    // refusal is only logged, and `fullScreen()` goes on answering from the window's real flags.
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        logLine("[SdlWindow.setFullScreen]", SDL_GetError());
}

Rect SdlWindow::bounds() const {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    SDL_GetWindowSize(_window, &width, &height);
    return {double(x), double(y), double(width), double(height)};
}

void SdlWindow::setBounds(const Rect& wanted) {
    // SDL waits for the window manager after each request, so none is made in vain.
    const Rect current = bounds();
    // Rounding comes before comparing, so a wanted width of 800.4 on a window 800 wide asks for
    // nothing.
    if (pixels(wanted.width) != current.width || pixels(wanted.height) != current.height)
        SDL_SetWindowSize(_window, pixels(wanted.width), pixels(wanted.height));
    if (pixels(wanted.x) != current.x || pixels(wanted.y) != current.y)
        SDL_SetWindowPosition(_window, pixels(wanted.x), pixels(wanted.y));
}

} // namespace qel
