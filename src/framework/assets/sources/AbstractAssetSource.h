#pragma once

#include "framework/assets/AssetCache.h"
#include "framework/assets/LoadedAsset.h"
#include "platform/core/Bytes.h"
#include "platform/core/Lifetime.h"
#include "platform/sound/Sound.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qel {

/// Turns asset ids into bytes, and bytes into sounds and pictures. A concrete source says where the bytes
/// are by overriding the first three operations; `AssetManager` describes the rest.
class AbstractAssetSource {
public:
    virtual ~AbstractAssetSource() = default;

    virtual bool hasAsset(const std::string& /*id*/) { return false; }
    virtual SharedBytes getByteArray(const std::string& /*id*/) { return nullptr; }
    virtual std::vector<std::string> listAssetsInPath(const std::string& /*path*/, bool /*useType*/ = false) {
        return {};
    }

    void addAssetTypeSource(const std::string& type, std::string folder);

    SharedSound loadSound(const std::string& id);
    std::map<std::string, SharedSound> loadSoundList(const AssetRequests& list);

    void loadImage(const std::string& id, AssetCallback onLoad, const std::string& name = {},
                   bool assetMovie = false);
    void loadImageList(const AssetRequests& list, AssetListCallback onLoad);

    /// Movies bring no code, so the classes found in them are the ones the application enters here.
    void addMovieClass(const std::string& className, DisplayClass displayClass);
    DisplayClass getClassFromAssetMovie(const std::string& movieName, const std::string& className) const;
    void unloadAssetMovie(const std::string& movieName);

    const AssetCache* assetCache() const { return _assetCache ? &*_assetCache : nullptr; }
    void cacheAsset(const std::string& id);
    void uncacheAsset(const std::string& id);
    void clearAssetCache() { _assetCache.reset(); }
    void cacheAllAssetsInPath(const std::string& path, bool useType = false);
    void loadAssetCache(const std::string& id);

protected:
    /// The bytes of a sound. A source that can hand them out without reading them first does so here.
    virtual std::optional<HeldBytes> openSound(const std::string& id);

    /// Null if the cache does not hold the id.
    SharedBytes cachedBytes(const std::string& id) const;

    /// The folder for the id's extension; empty if it has none.
    std::string typeFolder(const std::string& id) const;

    std::map<std::string, std::string> _assetTypeSources;

private:
    void requireMovie(const std::string& movieName) const;

    std::optional<AssetCache> _assetCache;
    LoadedAssets _assetMovies;
    std::map<std::string, DisplayClass> _movieClasses;
    Lifetime _lifetime;
};

} // namespace qel
