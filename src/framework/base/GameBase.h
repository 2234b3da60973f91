#pragma once

#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"

#include <memory>

namespace qel {

/// The order of start-up, as hooks for a game to fill in; they are declared in the order they run.
/// Construct the game, then `start` it. That runs `init` and `setupAPI`; the rest follows once the window
/// has reported its size and the achievements have loaded, whichever comes last.
class GameBase : public ResizableStage {
public:
    using ResizableStage::ResizableStage;

    virtual void start();

    /// Null until the game has been set up.
    ScreenManager* screenManager() const { return _screenManager.get(); }

protected:
    virtual void init() {}
    virtual void setupAPI();
    virtual void setupAchievements() {}
    virtual void onLoadAchievements(bool success);
    void firstResize() override;

    virtual void setupGraphics();
    virtual void setupGame();
    virtual void setupControls();
    virtual void setupKeyboard() {}
    virtual void setupGameInput() {}
    virtual void setupAssets() {}
    virtual void setupAudio() {}
    virtual void setupScreenManager();

    virtual void onResize();
    virtual void onStageDeactivate() {}

    /// Puts a tree's origin at the centre of the window and makes its units the designed ones.
    static void fitToStage(Sprite& container);

    std::unique_ptr<ScreenManager> _screenManager;
    bool _isApiSetup = false;

private:
    Connection _deactivated;
    Connection _achievementsLoaded;
    Connection _resized;
};

} // namespace qel
