#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"
#include "platform/host/Pad.h"
#include "platform/host/PadLayout.h"
#include "platform/host/TimerQueue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class AudioOutput;
class LocalStore;
class Renderer;
class Stage;
enum class GpuProfile;

/// The window system's wish to give the window new bounds. Cancelled, the bounds are the listener's to set.
struct WindowResizing {
    Rect current;
    Rect requested;
    bool cancelled = false;
};

/// Everything that touches the outside world: window, clock, input, graphics, sound and folders. One host
/// exists at a time. It calls the game on one thread, and whatever is not the frame event comes between
/// frames. Sizes and positions are in pixels.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Throws if there is none.
    static Host& current();
    static bool exists();

    /// Milliseconds since the host started.
    virtual double now() const = 0;
    /// Runs `callback` soon, between frames, never inside this call.
    void post(std::function<void()> callback);
    /// Runs `work` off the game's thread, then `done` between frames. What `work` throws is thrown there
    /// instead.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;
    /// The timers and posted callbacks that are still to run.
    std::size_t timerCount() const { return _timers.pendingCount(); }
    /// Ends the program normally, once the running event has returned.
    void exit() { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }

    /// Just before each `frame`: tweens move here.
    Signal<> beforeFrame;
    /// Fires at the game's frame rate, whatever the display does.
    Signal<> frame;

    /// The stage has a new size. One comes soon after start-up in any case.
    Signal<> resize;
    Signal<> activate;
    Signal<> deactivate;
    Signal<WindowResizing&> windowResizing;

    Stage& stage() { return *_stage; }
    int stageWidth() const;
    int stageHeight() const;

    virtual bool fullScreen() const = 0;
    /// The change of size is reported later, by `resize`.
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual Rect windowBounds() const = 0;
    virtual void setWindowBounds(const Rect& bounds) = 0;

    /// Tries the profiles in order, then calls `onRootCreated` between frames. Throws if none works.
    void startGraphics(const std::vector<GpuProfile>& profiles, std::function<void()> onRootCreated);
    /// Null until graphics have started.
    Renderer* renderer() { return _renderer.get(); }

    virtual AudioOutput& audio() = 0;

    /// With a code of Keys.h. A held key repeats `keyDown`. No key has an action of the host's own.
    Signal<int> keyDown;
    Signal<int> keyUp;

    /// With the position on the stage; dispatched before the stage's own touch events. `pointerMove` is the
    /// player moving the pointer: a window that moves, resizes or appears under a still one only changes
    /// `pointer()`.
    Signal<Point> pointerMove;
    Signal<Point> pointerDown;
    Signal<Point> pointerUp;
    Point pointer() const { return _pointer; }

    bool cursorVisible() const { return _cursorVisible; }
    void setCursorVisible(bool visible);
    /// Whether one finger on a touch screen acts as the pointer.
    bool touchPoints = false;

    HostKind kind() const { return _padLayout.hostKind; }
    virtual bool padsSupported() const { return true; }
    const std::vector<std::unique_ptr<Pad>>& pads() const { return _pads; }
    Signal<Pad&> padAdded;
    /// The pad has left `pads()` already.
    Signal<Pad&> padRemoved;

    /// Where the program and its assets are; read-only.
    const std::filesystem::path& applicationFolder() const { return _applicationFolder; }
    /// Where the player's data goes. It may not exist before the first write.
    const std::filesystem::path& storageFolder() const { return _storageFolder; }
    /// Whether stores opened from now on are written off the game's thread: a disk can take frames to sync.
    bool savesInBackground = false;

protected:
    Host(std::filesystem::path applicationFolder, std::filesystem::path storageFolder, PadLayout padLayout);

    virtual std::unique_ptr<Renderer> createRenderer(const std::vector<GpuProfile>& profiles) = 0;
    virtual void showCursor(bool visible) = 0;

    /// Runs the timers that are due and passes on what the sound output has to report.
    void runPending();
    void runFrame();
    std::optional<double> nextTimerDue() const { return _timers.nextDue(); }
    /// Drops all that may still hold game objects; a host's destructor calls it while its devices exist.
    void releaseGame();

    void setStageSize(int width, int height);
    /// `moved` is false for a pointer that stays where it was on the screen while the window changes.
    void reportPointerMove(Point position, bool moved = true);
    void reportPointerButton(Point position, bool down);

    Pad& addPad(std::unique_ptr<Pad> pad);
    /// A pad as the layout presents it.
    Pad& addStandardPad();
    void removePad(Pad& pad);
    /// A stick's y axis is given with down positive.
    void reportPadInput(Pad& pad, PadInput input, double value) const;

private:
    friend class LocalStore;
    friend class Timer;

    std::filesystem::path _applicationFolder;
    std::filesystem::path _storageFolder;
    PadLayout _padLayout;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Renderer> _renderer;
    TimerQueue _timers;
    std::vector<std::unique_ptr<Pad>> _pads;
    std::map<std::string, std::shared_ptr<LocalStore>> _stores;
    Point _pointer;
    bool _cursorVisible = true;
    bool _exitRequested = false;
};

} // namespace qel
