#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"
#include "platform/core/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

/// The one way to the game's files. An asset id is a relative path with its extension, such as
/// "music/menu.mp3"; the current source knows where that is. A missing asset reads as null and is not
/// logged: the caller decides what it means. Using this before a source is set throws.
class AssetManager {
public:
    AssetManager() = delete;

    static void setAssetSource(std::unique_ptr<AbstractAssetSource> source);

    /// Dispatched with the id whenever bytes, text, a sound or an image were asked for and could not be had.
    static Signal<const std::string&>& onMissing();

    /// Assets whose extension is `type` ("amf") lie in `folder` ("amf/").
    static void addAssetTypeSource(const std::string& type, std::string folder);

    static bool hasAsset(const std::string& id);
    static SharedBytes getByteArray(const std::string& id);
    static std::optional<std::string> getStringFromBytes(const std::string& id);

    /// Raw PCM if the id ends in "wav", else MP3. A damaged sound is logged and counts as missing.
    static SharedSound loadSound(const std::string& id);

    /// Calls back with null at once if the asset is missing, else with the picture between frames; a damaged
    /// one throws there, naming the id. With `assetMovie` the result is also kept under the name.
    static void loadImage(const std::string& id, AssetCallback onLoad, const std::string& name = {},
                          bool assetMovie = false);

    /// Calls back once, when every image has answered.
    static void loadImageList(const AssetRequests& list, AssetListCallback onLoad);

    /// Both throw for a movie that was not kept; the first also for an unknown class.
    static DisplayClass getClassFromAssetMovie(const std::string& movieName, const std::string& className);
    static void unloadAssetMovie(const std::string& movieName);

    /// Null while there is no cache.
    static const AssetCache* assetCache();
    static void cacheAsset(const std::string& id);
    static void uncacheAsset(const std::string& id);
    static void clearAssetCache();
    static void cacheAllAssetsInPath(const std::string& path, bool useType = false);

    /// The files below a folder, relative to it; with `useType`, below that folder in every type folder.
    static std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false);

    /// Replaces the cache by the one stored in the asset. If that is missing or damaged, this is logged and
    /// assets are read from their files.
    static void loadAssetCache(const std::string& id);

    /// The stored form of a cache: an AMF 3 dictionary of byte arrays. It needs no source.
    static Bytes getCacheBytes(const AssetCache& cache);

    /// Makes a stored cache readable. It holds only AMF 3's own types, so there is no alias to enter.
    static void registerClasses() {}

private:
    static AbstractAssetSource& source();

    static inline std::unique_ptr<AbstractAssetSource> _assetSource;
};

} // namespace qel
