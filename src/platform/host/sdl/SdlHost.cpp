/*
 * Drives the game in real time from one loop. Each pass takes in events, window changes, finished
 * background jobs and pending work, then either runs the frames that are due and draws once, or
 * sleeps until something is next due. Background work runs on threads of its own, but its
 * completion callback comes back to the loop's thread. A resizing by the player is offered to the
 * game before the stage is fitted to the window.
 */
#include "platform/host/sdl/SdlHost.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/host/FramePacer.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

namespace qel {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr const char* STORAGE_FOLDER_NAME = "qel";

std::filesystem::path findApplicationFolder() {
    // SDL allocates this string, so it is freed with SDL_free, after the return value has been
    // built from it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    if (!path)
        throw Error(std::string("Cannot find the program's own folder: ") + SDL_GetError());
    return path.get();
}

std::filesystem::path findStorageFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset or relative XDG_DATA_HOME is passed over: with HOME=/home/me the folder is then
    // /home/me/.local/share/qel.
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / STORAGE_FOLDER_NAME;
}

} // namespace

// Members are built in the order of the class, so the window starts SDL before audio and pads join
// it, and goes last of the three.
SdlHost::SdlHost(const HostOptions& options)
    : Host(findApplicationFolder(), findStorageFolder(), options.padLayout), _frameRate(options.frameRate),
      _audio([this] { return now(); }), _padsSupported(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0),
      _resizeWatcher(_window.bounds()) {
    savesInBackground = true;
    fitStageToWindow();
    for (int index = 0; _padsSupported && index < SDL_NumJoysticks(); ++index)
        openPad(index);
}

SdlHost::~SdlHost() {
    // Dropping a future from `std::async` waits for its work, so no job is still running when the
    // game is released. The `done` callbacks of these jobs are not called.
    _jobs.clear();
    _drawList = {};
    releaseGame();
}

double SdlHost::now() const {
    return Milliseconds(std::chrono::steady_clock::now() - _start).count();
}

void SdlHost::run() {
    // Shown only now, so that a game that starts in full screen never flashes a window first.
    _window.show();
    _resizeWatcher.expectAnswer(now());
    fitStageToWindow();
    resize.dispatch();

    FramePacer pacer(_frameRate, now());
    while (!exitRequested()) {
        runBetweenFrames();
        const int dueFrames = pacer.takeDueFrames(now());
        for (int i = 0; i < dueFrames && !exitRequested(); ++i)
            runFrame();
        // Frames that ran to catch up share one drawing, so only the state after the last of them
        // is shown.
        if (dueFrames > 0)
            draw();
        else
            sleepUntil(pacer.nextFrameTime());
    }
}

void SdlHost::runBetweenFrames() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // This comes before the fitting, so that bounds the game sets in answer are requested before
    // the stage takes its size from the window.
    offerResizing();
    if (fitStageToWindow())
        resize.dispatch();
    finishBackgroundJobs();
    runPending();
}

void SdlHost::draw() {
    if (!renderer() || _window.minimised())
        return;
    stage().draw(_drawList);
    renderer()->draw(_drawList);
    _window.present();
}

void SdlHost::sleepUntil(double nextFrame) const {
    const double start = now();
    // The earliest need wins: at 100 ms, with a frame due at 116, a timer at 108 and a pad sampled
    // every 4 ms, it sleeps until 104. A time already past makes the sleep return at once.
    double wake = std::min(nextFrame, nextTimerDue().value_or(nextFrame));
    for (const auto& pad : pads())
        if (pad->enabled && pad->sampleInterval > 0)
            wake = std::min(wake, start + pad->sampleInterval);
    std::this_thread::sleep_for(Milliseconds(wake - start));
}

void SdlHost::runInBackground(std::function<void()> work, std::function<void()> done) {
    _jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void SdlHost::finishBackgroundJobs() {
    // Only the front is tested, so callbacks come in the order the jobs were queued, and a slow
    // job holds back quicker ones behind it.
    while (!_jobs.empty() && _jobs.front().work.wait_for(Milliseconds(0)) == std::future_status::ready) {
        BackgroundJob job = std::move(_jobs.front());
        _jobs.pop_front();
        // This rethrows what the work threw, in which case `done` is skipped and the exception
        // leaves `run`.
        job.work.get();
        job.done();
    }
}

std::unique_ptr<Renderer> SdlHost::createRenderer(const std::vector<GpuProfile>& profiles) {
    return _window.createRenderer(profiles);
}

void SdlHost::showCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlHost::setFullScreen(bool fullScreen) {
    if (fullScreen == _window.fullScreen())
        return;
    _window.setFullScreen(fullScreen);
    _resizeWatcher.expectAnswer(now());
}

void SdlHost::setWindowBounds(const Rect& bounds) {
    _boundsBeforeRequest.reset();
    _window.setBounds(bounds);
    _resizeWatcher.expectAnswer(now());
}

bool SdlHost::fitStageToWindow() {
    const Rect bounds = _window.bounds();
    const std::pair before(stageWidth(), stageHeight());
    setStageSize(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    return before != std::pair(stageWidth(), stageHeight());
}

void SdlHost::offerResizing() {
    // These sizes are not the player's dragging, and neither is the one that the window comes back to.
    if (_window.fullScreen() || _window.maximised())
        _resizeWatcher.expectAnswer(now());

    std::optional<WindowResizing> request = _resizeWatcher.watch(_window.bounds(), now(), [] {
        return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    });
    if (!request)
        return;
    _boundsBeforeRequest = request->current;
    windowResizing.dispatch(*request);
    // If a listener called `setWindowBounds`, that has emptied `_boundsBeforeRequest`, and its
    // choice stands even when the request was cancelled.
    if (std::exchange(_boundsBeforeRequest, std::nullopt) && request->cancelled)
        setWindowBounds(request->current);
}

} // namespace qel
