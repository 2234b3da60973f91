#pragma once

#include "framework/base/GpuGameBase.h"
#include "platform/core/Signal.h"

namespace qel {

struct WindowResizing;

/// The root object of the desktop build. It configures the framework for this game and shows the title;
/// after that it only answers the full-screen key and keeps the window's shape.
class QelGame : public GpuGameBase {
public:
    QelGame();

protected:
    void init() override;
    void setupAchievements() override;
    void setupControls() override;
    void setupKeyboard() override;
    void setupGameInput() override;
    void setupAssets() override;
    void setupAudio() override;
    void setupScreenManager() override;

    virtual void onHitFullScreenKey();
    virtual void onWindowResize(WindowResizing& request);

    /// The asset folder, with the kinds of file that both builds share.
    static void setupAssetSource();

    /// True while the game is changing the window's size itself.
    bool _dontReactToResize = false;

private:
    Connection _windowResizing;
};

} // namespace qel
