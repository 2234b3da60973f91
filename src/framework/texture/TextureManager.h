#pragma once

#include "platform/display/Texture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// The registry of texture atlases by name. An atlas is added (its descriptions are read), loaded (its
/// textures are made), and in the end unloaded or destroyed. Callbacks are kept until they are due: guard
/// them. A missing or damaged file throws an `Error` that names it.
class TextureManager {
public:
    using Callback = std::function<void()>;

    /// The prefixes whose numbered lists an atlas builds when it loads.
    using Prefixes = std::vector<std::string>;

    /// Tells one `addAtlas` from every other, even under the same name. 0 stands for none.
    using Registration = std::uint64_t;

    static constexpr int TEXTURE_TYPE_DEFAULT = -1;
    static constexpr int TEXTURE_TYPE_ATF = 1;
    static constexpr int TEXTURE_TYPE_PNG = 2;

    /// Milliseconds between the steps of a batch.
    static constexpr int BATCH_PAUSE = 20;

    /// Pixels of the texture files to a pixel of the descriptions.
    static inline double scale = 1;
    static inline int defaultTextureType = TEXTURE_TYPE_ATF;

    /// `filename` is an asset id without extension. An atlas that had the name is replaced but not unloaded:
    /// its textures last for as long as something shows them.
    static Registration addAtlas(const std::string& name, const std::string& filename, Prefixes prefixes = {},
                                 double scale = 1);

    /// Adds the atlases of four parallel lists in slices of `timeAllowed` ms, then calls back.
    static void addAtlasBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                              std::vector<Prefixes> prefixes, std::vector<double> scales,
                              Callback onAddCallback, int timeAllowed = 10);

    /// ATF textures load within the call unless `asyncATF` and a callback are given. PNG textures load in
    /// the background and need a callback. A request for an unknown atlas, or for one that is loading, is
    /// ignored and never answered.
    static void loadAtlas(std::string_view name, Callback onLoadCallback = {},
                          int textureType = TEXTURE_TYPE_DEFAULT, bool asyncATF = false);

    /// Loads the atlases one after another, with a pause between them, then calls back.
    static void loadAtlasBatch(std::vector<std::string> names, Callback onLoadCallback,
                               int textureType = TEXTURE_TYPE_DEFAULT, bool asyncATF = false);

    /// Null for an unknown atlas. Throws `Error` when the atlas is not loaded or lacks the texture.
    static std::shared_ptr<Texture> getTextureByName(std::string_view atlasName,
                                                     std::string_view textureName);

    /// The textures named by the prefix and a number, in the order of the numbers. Null for an unknown atlas
    /// or a prefix that it was not added with. Throws `Error` when the atlas is not loaded.
    static std::shared_ptr<const TextureList> getTextureList(std::string_view atlasName,
                                                             std::string_view prefix);

    /// Frees the pixels at once, so images that still show them draw nothing, and drops a load in progress.
    static void unloadAtlas(std::string_view name);

    /// Unloads the atlas and forgets the name.
    static void destroyAtlas(std::string_view name);

    /// The registration that the name has now.
    static Registration registration(std::string_view name);

    /// Destroys the atlas only while `registration` still holds the name: a screen that leaves must not take
    /// with it an atlas that its successor has added under the same name.
    static void destroyAtlas(std::string_view name, Registration registration);
};

} // namespace qel
