#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/GlRenderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace qel {

/// SDL's video system with the game's one window and its OpenGL context. The window starts hidden.
class SdlWindow {
public:
    static constexpr const char* TITLE = "Qel";

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// For the first of the profiles that works; it must go before the window does.
    std::unique_ptr<Renderer> createRenderer(const std::vector<GpuProfile>& profiles);

    void show() { SDL_ShowWindow(_window); }
    void present() { SDL_GL_SwapWindow(_window); }

    bool fullScreen() const { return has(SDL_WINDOW_FULLSCREEN); }
    bool maximised() const { return has(SDL_WINDOW_MAXIMIZED); }
    bool minimised() const { return has(SDL_WINDOW_MINIMIZED); }
    void setFullScreen(bool fullScreen);

    Rect bounds() const;
    void setBounds(const Rect& bounds);

private:
    bool has(Uint32 flag) const { return (SDL_GetWindowFlags(_window) & flag) != 0; }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

} // namespace qel
