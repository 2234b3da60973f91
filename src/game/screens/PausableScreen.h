#pragma once

#include "framework/screens/screens/GpuScreen.h"
#include "game/screens/ScreenAtlases.h"
#include "platform/core/Signal.h"

#include <memory>

namespace qel {

class PauseOverlay;

/// The base of every screen of the game. It shows the loading picture while the screen's atlases load, and
/// opens the one overlay that all screens share: pause, options, achievements and quitting.
///
/// A screen's `update` begins with `beginFrame`. While it is running it then steps the animations, does its
/// own work, reads the controller, and ends with `endFrame`.
class PausableScreen : public GpuScreen {
public:
    PausableScreen();
    ~PausableScreen() override;

    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;

    /// Whether the overlay is open on this screen.
    bool isPaused() const { return _isPaused; }

protected:
    /// For `load`: has the atlas registered and, with the second, also loaded before the screen enters.
    void queueAtlas(const AtlasEntry& atlas);
    void queueAtlasAndTextures(const AtlasEntry& atlas);

    /// Moves the clock and the sound's fades on, whether or not the screen is running.
    static void beginFrame();

    /// Gives the overlay its turn, brings the glyphs up to date and forgets this frame's presses.
    void endFrame();
    static void resetController();

    virtual void updatePause();

    // A request made before the overlay has loaded is dropped.
    virtual void showPause();
    virtual void showOptions();
    virtual void showAchievements();
    virtual void showQuit();

    /// Takes the overlay away, if it is open, with no action carried out.
    void closeOverlay();

    virtual void onOverlayExit(int action);
    virtual void quitGame();
    virtual void quitToTitle() {}

private:
    void showScreen(int page, bool pause);

    static std::unique_ptr<PauseOverlay> _pauseOverlay;

    Connection _overlayExit;
    bool _isPaused = false;
};

} // namespace qel
