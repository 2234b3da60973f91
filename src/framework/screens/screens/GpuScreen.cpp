/*
 * Connects a screen's sprite to the GPU view and puts two atlas steps between the loading of its
 * assets and its entering. The queues are worked off in the chain `onAssetsLoad`,
 * `onAtlasesAdded`, `onAtlasesLoaded`; an empty queue leads straight to the next link. The
 * callbacks of both batches are guarded by `_loading`, so `unload` cuts the chain.
 */
#include "framework/screens/screens/GpuScreen.h"

#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"

namespace qel {

GpuScreen::GpuScreen() : graphic(std::make_shared<Sprite>()) {
    graphic->setTouchable(false);
}

void GpuScreen::enterFinish(AbstractScreen* oldScreen) {
    AbstractScreen::enterFinish(oldScreen);
    graphic->setTouchable(true);
}

void GpuScreen::exitStart(AbstractScreen* newScreen) {
    AbstractScreen::exitStart(newScreen);
    graphic->setTouchable(false);
}

void GpuScreen::addToDisplay(bool addToTop) {
    Sprite& view = *screenManager->display.gpuView;
    view.addChildAt(graphic, addToTop ? view.numChildren() : 0);
}

void GpuScreen::removeFromDisplay() {
    graphic->removeFromParent();
}

// The four lists run in parallel: the same index in each belongs to the same atlas, so they grow
// and are cleared together.
void GpuScreen::addAtlasToAdd(std::string name, std::string filename, std::vector<std::string> prefixes,
                              double scale) {
    _atlasesToAddNames.push_back(std::move(name));
    _atlasesToAddFilenames.push_back(std::move(filename));
    _atlasesToAddPrefixes.push_back(std::move(prefixes));
    _atlasesToAddScales.push_back(scale);
}

void GpuScreen::addAtlasToLoad(std::string name) {
    _atlasesToLoadNames.push_back(std::move(name));
}

// The base version is not called, since it would finish loading at once, before the atlases are
// there.
void GpuScreen::onAssetsLoad(LoadedAssets assets) {
    _assetsLoaders = std::move(assets);
    if (_atlasesToAddNames.empty())
        onAtlasesAdded();
    else
        TextureManager::addAtlasBatch(_atlasesToAddNames, _atlasesToAddFilenames, _atlasesToAddPrefixes,
                                      _atlasesToAddScales, _loading.guard([this] { onAtlasesAdded(); }));
}

void GpuScreen::onAtlasesAdded() {
    _atlasesToAddNames.clear();
    _atlasesToAddFilenames.clear();
    _atlasesToAddPrefixes.clear();
    _atlasesToAddScales.clear();
    // Loading waits until the registering is done, because a queued name may be one that was just
    // added.
    if (_atlasesToLoadNames.empty())
        onAtlasesLoaded();
    else
        TextureManager::loadAtlasBatch(_atlasesToLoadNames, _loading.guard([this] { onAtlasesLoaded(); }));
}

void GpuScreen::onAtlasesLoaded() {
    _atlasesToLoadNames.clear();
    finishLoading();
}

} // namespace qel
