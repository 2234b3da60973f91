#pragma once

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/ResizeWatcher.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlInput.h"
#include "platform/host/sdl/SdlWindow.h"

#include <chrono>
#include <deque>
#include <future>

namespace qel {

/// The host of the shipped programs: a real window, OpenGL, the audio device and any pad that SDL knows.
/// Closing the window, SIGINT and SIGTERM all end `run` as `exit` does.
class SdlHost final : public Host {
public:
    explicit SdlHost(const HostOptions& options);
    ~SdlHost() override;

    /// Shows the window and runs events, timers and frames until the program is to end.
    void run();

    double now() const override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    bool fullScreen() const override { return _window.fullScreen(); }
    void setFullScreen(bool fullScreen) override;
    Rect windowBounds() const override { return _boundsBeforeRequest.value_or(_window.bounds()); }
    void setWindowBounds(const Rect& bounds) override;
    AudioOutput& audio() override { return _audio.output(); }
    bool padsSupported() const override { return _padsSupported; }

private:
    struct SeenPointer {
        Point inWindow;
        Point onScreen;
    };
    struct BackgroundJob {
        std::future<void> work;
        std::function<void()> done;
    };

    std::unique_ptr<Renderer> createRenderer(const std::vector<GpuProfile>& profiles) override;
    void showCursor(bool visible) override;

    void runBetweenFrames();
    void finishBackgroundJobs();
    void draw();
    void sleepUntil(double nextFrame) const;

    void handle(const SDL_Event& event);
    bool actsAsPointer(Uint32 mouse) const { return mouse != SDL_TOUCH_MOUSEID || touchPoints; }
    /// Answers whether the player has moved the pointer since it was last seen.
    bool notePointer(Point inWindow);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id);
    void report(SDL_JoystickID id, const std::optional<PadReading>& reading);

    /// Answers whether the stage's size has changed.
    bool fitStageToWindow();
    void offerResizing();

    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int _frameRate;
    SdlWindow _window;
    SdlAudio _audio;
    bool _padsSupported;
    std::map<SDL_JoystickID, Pad*> _padsById;
    ResizeWatcher _resizeWatcher;
    /// While a resizing request is out: the game sees the window as it was, as if it had been asked first.
    std::optional<Rect> _boundsBeforeRequest;
    /// Unknown until the pointer is first seen, which is usually the window appearing under it.
    std::optional<SeenPointer> _pointerSeen;
    DrawList _drawList;
    std::deque<BackgroundJob> _jobs;
};

} // namespace qel
