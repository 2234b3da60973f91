/*
 * Takes a screen from its asset requests to the point where the swap may go on, then serves and
 * finally releases what was loaded. `load` leads through `onAssetsLoad` to `finishLoading`, which
 * runs `onLoadCallback`; a subclass can override `onAssetsLoad` to put more work before that last
 * step. The lookups read `_assetsLoaders`, which `onAssetsLoad` fills and `unload` empties.
 */
#include "framework/screens/screens/AbstractScreen.h"

#include "framework/screens/ScreenManager.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"

#include <utility>

namespace qel {

// `onLoadCallback` must be set before this call: with no requests the whole chain, callback
// included, can run before `load` returns.
void AbstractScreen::load() {
    showLoadGraphic();
    if (_assetsToLoad.empty()) {
        onAssetsLoad({});
        return;
    }
    if (!screenManager->loadAssetList)
        throw Error("[AbstractScreen.load] The screen manager has no loader for asset requests");
    screenManager->loadAssetList(
        _assetsToLoad, _loading.guard([this](LoadedAssets assets) { onAssetsLoad(std::move(assets)); }));
}

void AbstractScreen::showLoadGraphic() {
    if (!loadGraphicClass)
        return;
    loadGraphicClassic = loadGraphicClass();
    screenManager->display.classicFore->addChild(loadGraphicClassic);
}

void AbstractScreen::hideLoadGraphic() {
    if (const auto shown = std::exchange(loadGraphicClassic, nullptr))
        shown->removeFromParent();
}

void AbstractScreen::onAssetsLoad(LoadedAssets assets) {
    _assetsLoaders = std::move(assets);
    finishLoading();
}

void AbstractScreen::finishLoading() {
    hideLoadGraphic();
    // Emptied before the call, so a second `finishLoading` does not let the swap go on twice.
    if (const auto callback = std::exchange(onLoadCallback, nullptr))
        callback();
}

void AbstractScreen::unload() {
    // Ended first, so that a load still under way cannot fill `_assetsLoaders` again after it has
    // been cleared.
    _loading.end();
    for (const auto& [name, asset] : _assetsLoaders)
        if (asset)
            asset->unload();
    _assetsLoaders.clear();
    _assetsToLoad.clear();
}

std::shared_ptr<DisplayObject> AbstractScreen::getLoadedMovie(const std::string& name, bool topLevel) {
    LoadedAsset* asset = findLoaded(name);
    const auto movie = asset ? asset->movie() : nullptr;
    if (!movie || topLevel)
        return movie;
    return movie->children().empty() ? nullptr : movie->children().front();
}

void AbstractScreen::returnLoadedMovie(const std::string& name, std::shared_ptr<DisplayObject> clip) {
    LoadedAsset* asset = findLoaded(name);
    if (!asset || !asset->movie())
        return;
    // The top level is only taken off its parent; a child goes to index 0, where `getLoadedMovie`
    // looks for it.
    if (clip == asset->movie())
        clip->removeFromParent();
    else
        asset->movie()->addChildAt(std::move(clip), 0);
}

std::shared_ptr<Image> AbstractScreen::getLoadedBitmap(const std::string& name) {
    LoadedAsset* asset = findLoaded(name);
    return asset ? asset->bitmap() : nullptr;
}

std::shared_ptr<Bitmap> AbstractScreen::getLoadedBitmapData(const std::string& name) {
    LoadedAsset* asset = findLoaded(name);
    return asset ? asset->bitmapData() : nullptr;
}

LoadedAsset* AbstractScreen::findLoaded(const std::string& name) const {
    const auto found = _assetsLoaders.find(name);
    return found == _assetsLoaders.end() ? nullptr : found->second.get();
}

} // namespace qel
