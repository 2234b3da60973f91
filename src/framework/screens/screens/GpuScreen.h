#pragma once

#include "framework/screens/screens/AbstractScreen.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace qel {

/// A screen that draws on the GPU sprite tree. Queue its atlases in `load` and then call the base: they are
/// registered and loaded before it enters. Releasing them, in `exitFinish`, is the screen's own business.
class GpuScreen : public AbstractScreen {
public:
    GpuScreen();

    /// The screen's picture. It answers the pointer only between entering and leaving.
    const std::shared_ptr<Sprite> graphic;

    std::shared_ptr<DisplayObject> tweenGraphic() const override { return graphic; }

    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void addToDisplay(bool addToTop = true) override;
    void removeFromDisplay() override;
    void onAssetsLoad(LoadedAssets assets) override;

    /// Queues an atlas to be registered. `filename` is its asset id without an extension; `prefixes` name
    /// its numbered lists of textures.
    void addAtlasToAdd(std::string name, std::string filename, std::vector<std::string> prefixes = {},
                       double scale = 1);

    /// Queues a registered atlas to have its textures loaded.
    void addAtlasToLoad(std::string name);

protected:
    virtual void onAtlasesAdded();
    virtual void onAtlasesLoaded();

private:
    std::vector<std::string> _atlasesToAddNames;
    std::vector<std::string> _atlasesToAddFilenames;
    std::vector<std::vector<std::string>> _atlasesToAddPrefixes;
    std::vector<double> _atlasesToAddScales;
    std::vector<std::string> _atlasesToLoadNames;
};

} // namespace qel
