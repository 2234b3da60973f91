#pragma once

#include "framework/assets/LoadedAsset.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>

namespace qel {

class ScreenManager;

/// One mode of the application. `ScreenManager` calls the hooks; an override also runs the base's. A screen
/// is made anew for each visit, and is updated from the start of the swap to it until the end of the swap
/// away from it, whether or not it is running.
class AbstractScreen {
public:
    AbstractScreen() = default;
    AbstractScreen(const AbstractScreen&) = delete;
    AbstractScreen& operator=(const AbstractScreen&) = delete;
    virtual ~AbstractScreen() = default;

    /// Set when a swap to this screen starts, cleared once it has been left.
    ScreenManager* screenManager = nullptr;

    /// Whether `load` runs before entering and `unload` after leaving.
    bool shouldLoad = false;
    /// What to show while loading, if anything, and the one on show.
    DisplayClass loadGraphicClass;
    std::shared_ptr<DisplayObject> loadGraphicClassic;
    /// To be called exactly once, when `load` has done its work.
    std::function<void()> onLoadCallback;

    /// Such a screen is neither loaded nor unloaded by a swap.
    bool runInBackground = false;
    /// True from entering to leaving. A screen that is closing itself may clear it earlier.
    bool isRunning = false;

    /// What a transition animates.
    virtual std::shared_ptr<DisplayObject> tweenGraphic() const { return nullptr; }

    virtual void load();
    virtual void showLoadGraphic();
    virtual void hideLoadGraphic();
    virtual void onAssetsLoad(LoadedAssets assets);
    virtual void unload();

    /// The loaded classic assets, by the name of their request; null for any other name. A movie that is
    /// not the top level is the top level's first child, and `returnLoadedMovie` puts it back there.
    virtual std::shared_ptr<DisplayObject> getLoadedMovie(const std::string& name, bool topLevel = false);
    virtual void returnLoadedMovie(const std::string& name, std::shared_ptr<DisplayObject> clip);
    virtual std::shared_ptr<Image> getLoadedBitmap(const std::string& name);
    virtual std::shared_ptr<Bitmap> getLoadedBitmapData(const std::string& name);

    virtual void transitionUpdate() {}

    /// The other screen of the swap is null if there is none.
    virtual void enterStart(AbstractScreen* /*oldScreen*/) {}
    virtual void enterFinish(AbstractScreen* /*oldScreen*/) {}
    virtual void exitStart(AbstractScreen* /*newScreen*/) {}
    virtual void exitFinish(AbstractScreen* /*newScreen*/) {}

    virtual void addToDisplay(bool /*addToTop*/ = true) {}
    virtual void removeFromDisplay() {}
    virtual void update() {}

protected:
    /// Hides the loading graphic and lets the swap go on.
    void finishLoading();

    LoadedAssets _assetsLoaders;
    AssetRequests _assetsToLoad;

    /// Guards the callbacks of a load; `unload` ends them.
    Lifetime _loading;

private:
    LoadedAsset* findLoaded(const std::string& name) const;
};

} // namespace qel
