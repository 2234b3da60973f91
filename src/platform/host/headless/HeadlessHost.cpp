/*
 * Runs the game on a simulated clock, with input, window changes and sound handled in memory. Time
 * passes only in `advanceTo`, which steps from one timer or frame to the next and runs what is due
 * there; the other methods that let time pass go through it. Size changes are posted and so reach
 * the game on a later step. Log lines are collected for `logged`, and pictures are drawn on
 * request.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/host/Timer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/sound/RecordingOutput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qel {
namespace {

/// The least that the clock moves between two runs of the timers, so that even an endless chain of posted
/// callbacks lets the frames through.
constexpr double SHORTEST_STEP_MS = 0.125;

std::filesystem::path makeScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "qel-host-XXXXXX";
    // `mkdtemp` replaces the X's in `pattern` itself, which then holds the folder's real name.
    if (!mkdtemp(pattern.data()))
        throw Error("[HeadlessHost] Cannot make a temporary folder");
    return pattern;
}

} // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : HeadlessHost(options, makeScratchFolder()) {}

HeadlessHost::HeadlessHost(const HeadlessOptions& options, std::filesystem::path scratchFolder)
    : Host(options.applicationFolder.empty() ? scratchFolder / "application" : options.applicationFolder,
           options.storageFolder.empty() ? scratchFolder / "storage" : options.storageFolder,
           options.build.padLayout),
      _options(options), _scratchFolder(std::move(scratchFolder)),
      _audio(std::make_unique<RecordingOutput>([this] { return _now; })),
      _drawList(std::make_unique<DrawList>()) {
    savesInBackground = options.savesInBackground;
    Random::seed(options.seed);
    setLogSink([this](std::string_view line) { _logLines.emplace_back(line); });
    setStageSize(static_cast<int>(_windowBounds.width), static_cast<int>(_windowBounds.height));
    postResize();
}

HeadlessHost::~HeadlessHost() {
    releaseGame();
    // The sink captures `this`, so it must be gone before the host is.
    setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(_scratchFolder, ignored);
}

// Worked out from the frame's number rather than by adding periods, so rounding errors do not
// build up: at 60 frames a second, frame 3 is at 50 ms.
double HeadlessHost::timeOfFrame(std::int64_t number) const {
    return static_cast<double>(number) * 1000 / _options.build.frameRate;
}

void HeadlessHost::advanceTo(double time) {
    while (_now < time) {
        const double nextFrame = timeOfFrame(_framesRun + 1);
        // A timer that is overdue or due right now still moves the clock by the shortest step, so
        // the loop always gets on.
        const double nextTimer = std::max(nextTimerDue().value_or(time), _now + SHORTEST_STEP_MS);
        _now = std::min({time, nextFrame, nextTimer});
        runPending();
        // The comparison is exact because `_now` was copied from `nextFrame` if that was the
        // earliest. Timers due at the same time have run by now. From 0, with one timer due at 10,
        // `advanceTo(20)` at 60 frames a second stops at 10, at about 16.67 for the frame, and at
        // 20.
        if (_now == nextFrame) {
            ++_framesRun;
            runFrame();
        }
    }
}

void HeadlessHost::advance(double milliseconds) {
    // Runs what is due already, so that even `advance(0)` delivers posted callbacks.
    runPending();
    advanceTo(_now + milliseconds);
}

void HeadlessHost::runFrames(int count) {
    // Counts from the last frame run, not from the present time, so the first frame may be less
    // than a period away.
    advanceTo(timeOfFrame(_framesRun + count));
}

// Checks before the first frame and again after the last, so a `limit` of 0 checks once and runs
// none.
bool HeadlessHost::runUntil(const std::function<bool()>& done, int limit) {
    for (; !done(); --limit) {
        if (limit <= 0)
            return false;
        runFrames();
    }
    return true;
}

void HeadlessHost::runInBackground(std::function<void()> work, std::function<void()> done) {
    // Both parts run in one timer callback on the game's own thread. If `work` throws, `done` is
    // skipped and the exception leaves through `runPending`.
    Timer::detached(_options.backgroundTime, [work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

void HeadlessHost::tapKey(int code) {
    pressKey(code);
    // A frame after each change lets code that looks at keys once a frame notice both the press
    // and the release.
    runFrames();
    releaseKey(code);
    runFrames();
}

void HeadlessHost::click(Point position) {
    movePointer(position);
    runFrames();
    pressPointer();
    runFrames();
    releasePointer();
    runFrames();
}

Pad& HeadlessHost::plugPad(std::string name, const std::vector<std::string>& controlIds) {
    return addPad(std::make_unique<Pad>(std::move(name), controlIds));
}

void HeadlessHost::setFullScreen(bool fullScreen) {
    if (std::exchange(_fullScreen, fullScreen) != fullScreen && !_resizePosted)
        postResize();
}

void HeadlessHost::setWindowBounds(const Rect& bounds) {
    const Rect old = std::exchange(_windowBounds, bounds);
    // Only a new size in windowed mode is announced. In full screen the bounds are just kept for
    // the return to a window.
    if (!_fullScreen && !_resizePosted && (old.width != bounds.width || old.height != bounds.height))
        postResize();
}

void HeadlessHost::dragWindow(const Rect& requested) {
    WindowResizing request{_windowBounds, requested};
    windowResizing.dispatch(request);
    if (!request.cancelled)
        setWindowBounds(requested);
}

void HeadlessHost::postResize() {
    _resizePosted = true;
    post([this] {
        // Cleared before the dispatch, so that a listener that changes the size again gets another
        // event. The size is read here rather than when posting, so several changes in a row yield
        // one event with the final size.
        _resizePosted = false;
        if (_fullScreen)
            setStageSize(_options.screenWidth, _options.screenHeight);
        else
            setStageSize(static_cast<int>(std::lround(_windowBounds.width)),
                         static_cast<int>(std::lround(_windowBounds.height)));
        resize.dispatch();
    });
}

bool HeadlessHost::logged(std::string_view text) const {
    return std::ranges::any_of(_logLines,
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

AudioOutput& HeadlessHost::audio() {
    return *_audio;
}

std::unique_ptr<Renderer> HeadlessHost::createRenderer(const std::vector<GpuProfile>& profiles) {
    return _options.createRenderer ? _options.createRenderer(profiles) : std::make_unique<SoftwareRenderer>();
}

const DrawList& HeadlessHost::drawList() {
    // Each call draws into the same list, so a reference from an earlier call sees the new
    // drawing.
    stage().draw(*_drawList);
    return *_drawList;
}

Bitmap HeadlessHost::screenshot() {
    // Uses a software renderer of its own, whichever one the game was given.
    return SoftwareRenderer().drawToBitmap(drawList());
}

} // namespace qel
