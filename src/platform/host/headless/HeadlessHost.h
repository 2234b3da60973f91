#pragma once

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Keys.h"

#include <cstdint>

namespace qel {

class Bitmap;
class DrawList;
class RecordingOutput;

struct HeadlessOptions {
    /// Empty: a folder with nothing in it.
    std::filesystem::path applicationFolder;
    std::uint64_t seed = 1;
    /// `HostOptions::console()` for the console's frame rate and pads.
    HostOptions build;
    /// Empty: a temporary folder that goes with the host.
    std::filesystem::path storageFolder;
    /// The size of the display, and so of the stage in full screen.
    int screenWidth = 1280;
    int screenHeight = 720;
    /// How long background work takes by the host's clock, in milliseconds.
    double backgroundTime = 0;
    /// As the real host does. Otherwise a store is on the disk when its flush returns.
    bool savesInBackground = false;
    /// Empty: the software renderer. With another, `screenshot` may no longer find the pixels in memory.
    std::function<std::unique_ptr<Renderer>(const std::vector<GpuProfile>&)> createRenderer;
};

/// A host with no window and no devices. Its clock moves only when told to, input is injected and reaches
/// the listeners at once, and sounds and log lines are recorded. Make it before anything that uses a host.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost() override;

    /// Moves the clock on, running every timer and frame at its own time.
    void advance(double milliseconds);
    /// Moves the clock on to just after the `count`th frame from now.
    void runFrames(int count = 1);
    /// Runs frames until `done` holds; false if it still does not after `limit` frames.
    bool runUntil(const std::function<bool()>& done, int limit = 6000);

    void pressKey(int code) { keyDown.dispatch(code); }
    void releaseKey(int code) { keyUp.dispatch(code); }
    /// Down, a frame, up, a frame.
    void tapKey(int code);

    void movePointer(Point position) { reportPointerMove(position); }
    void pressPointer() { reportPointerButton(pointer(), true); }
    void releasePointer() { reportPointerButton(pointer(), false); }
    /// Move, down and up, with a frame after each.
    void click(Point position);

    /// A pad as the real host of this build presents it.
    Pad& plugPad() { return addStandardPad(); }
    /// Any other model; drive it with `Pad::report`.
    Pad& plugPad(std::string name, const std::vector<std::string>& controlIds);
    void unplugPad(Pad& pad) { removePad(pad); }
    /// A stick's y axis is given with down positive, whichever way the build's pad reports it.
    void setPadInput(Pad& pad, PadInput input, double value) { reportPadInput(pad, input, value); }

    /// The player drags the window's frame.
    void dragWindow(const Rect& requested);

    /// What was played.
    RecordingOutput& recordedAudio() { return *_audio; }
    const std::vector<std::string>& logLines() const { return _logLines; }
    /// Whether a line that contains `text` was logged.
    bool logged(std::string_view text) const;

    /// The stage as it would be drawn now.
    const DrawList& drawList();
    Bitmap screenshot();

    double now() const override { return _now; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    bool fullScreen() const override { return _fullScreen; }
    void setFullScreen(bool fullScreen) override;
    Rect windowBounds() const override { return _windowBounds; }
    void setWindowBounds(const Rect& bounds) override;
    AudioOutput& audio() override;

private:
    HeadlessHost(const HeadlessOptions& options, std::filesystem::path scratchFolder);

    std::unique_ptr<Renderer> createRenderer(const std::vector<GpuProfile>& profiles) override;
    void showCursor(bool) override {}
    double timeOfFrame(std::int64_t number) const;
    void advanceTo(double time);
    void postResize();

    HeadlessOptions _options;
    std::filesystem::path _scratchFolder;
    std::unique_ptr<RecordingOutput> _audio;
    std::unique_ptr<DrawList> _drawList;
    std::vector<std::string> _logLines;
    Rect _windowBounds{0, 0, 1280, 720};
    double _now = 0;
    std::int64_t _framesRun = 0;
    bool _fullScreen = false;
    bool _resizePosted = false;
};

} // namespace qel
