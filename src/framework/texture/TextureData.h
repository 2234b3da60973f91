#pragma once

#include "framework/texture/TextureManager.h"
#include "platform/core/Lifetime.h"
#include "platform/display/TextureAtlas.h"

#include <map>

namespace qel {

class TextureFile;

/// One atlas of the `TextureManager`. Its files are either `filename` with an extension, or up to four parts
/// with the numbers 1 to 4 before the extension.
class TextureData {
public:
    using Callback = TextureManager::Callback;
    using Prefixes = TextureManager::Prefixes;

    /// Reads the descriptions. A damaged one throws here, a missing one only when the atlas is loaded.
    TextureData(std::string name, std::string filename, Prefixes prefixes = {}, double scale = 1);

    void load(Callback onLoadCallback, int textureType, bool asyncATF);
    void unload();

    /// The lookups throw `Error` while the atlas is not loaded, and for a texture that it lacks.
    std::shared_ptr<Texture> getTextureByName(std::string_view textureName) const;
    std::shared_ptr<const TextureList> getTextureList(std::string_view prefix) const;

    /// Entry `id` of the prefix's list if it has one, else the texture named by the prefix and `id`.
    std::shared_ptr<Texture> getTextureByPrefixID(std::string_view prefix, int id) const;

    /// The same for the first prefix.
    std::shared_ptr<Texture> getTextureByID(int id) const;

    const std::string name;
    const std::string filename;
    const Prefixes prefixes;
    const double scale;

private:
    struct Part {
        std::string file; ///< Its asset id without extension.
        TextureAtlas atlas;
    };

    bool readPart(const std::string& file);
    double pageScale() const { return TextureManager::scale * scale; }
    void loadNow();
    void loadInBackground(Callback onLoadCallback, int textureType);
    void attach(Part& part, TextureFile& file);
    void buildLookups();
    TextureList numberedTextures(std::string_view prefix) const;
    void requireLoaded() const;

    std::vector<Part> _parts;
    bool _hasFirstPart = false;
    bool _hasLoaded = false;
    std::size_t _leftToLoad = 0;
    Callback _onLoadCallback;
    Lifetime _backgroundLoad;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textureNameLookup;
    std::map<std::string, std::shared_ptr<const TextureList>, std::less<>> _texturePrefixLookup;
};

} // namespace qel
