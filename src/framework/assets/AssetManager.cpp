/*
 * Gives the game one static entry point to assets and passes the work on to the source that
 * setAssetSource installed. What it adds is the report of missing assets: onMissing is dispatched
 * with the id, and the request still runs its course. Byte arrays and sounds are reported after
 * the source has answered, images before it is asked to load them.
 */
#include "framework/assets/AssetManager.h"

#include "platform/core/Error.h"

namespace qel {

namespace {

// Works for any asset type that tests false when empty, and returns the asset unchanged, so the
// caller still has to deal with a null.
template <class Asset>
Asset reportIfMissing(Asset asset, const std::string& id) {
    if (!asset)
        AssetManager::onMissing().dispatch(id);
    return asset;
}

} // namespace

void AssetManager::setAssetSource(std::unique_ptr<AbstractAssetSource> source) {
    // The previous source, if any, is destroyed here.
    _assetSource = std::move(source);
}

Signal<const std::string&>& AssetManager::onMissing() {
    static Signal<const std::string&> signal;
    return signal;
}

void AssetManager::addAssetTypeSource(const std::string& type, std::string folder) {
    source().addAssetTypeSource(type, std::move(folder));
}

bool AssetManager::hasAsset(const std::string& id) {
    return source().hasAsset(id);
}

SharedBytes AssetManager::getByteArray(const std::string& id) {
    return reportIfMissing(source().getByteArray(id), id);
}

std::optional<std::string> AssetManager::getStringFromBytes(const std::string& id) {
    const SharedBytes bytes = getByteArray(id);
    // Null bytes give nullopt, whereas zero-length bytes give an empty string.
    if (!bytes)
        return std::nullopt;
    return std::string(asText(*bytes));
}

SharedSound AssetManager::loadSound(const std::string& id) {
    return reportIfMissing(source().loadSound(id), id);
}

void AssetManager::loadImage(const std::string& id, AssetCallback onLoad, const std::string& name,
                             bool assetMovie) {
    // The source is asked even for a missing image, so what onLoad then receives is up to the
    // source.
    if (!hasAsset(id))
        onMissing().dispatch(id);
    source().loadImage(id, std::move(onLoad), name, assetMovie);
}

void AssetManager::loadImageList(const AssetRequests& list, AssetListCallback onLoad) {
    // One dispatch for each missing entry, so an id listed twice is reported twice.
    for (const auto& [name, id] : list)
        if (!hasAsset(id))
            onMissing().dispatch(id);
    source().loadImageList(list, std::move(onLoad));
}

DisplayClass AssetManager::getClassFromAssetMovie(const std::string& movieName,
                                                  const std::string& className) {
    return source().getClassFromAssetMovie(movieName, className);
}

void AssetManager::unloadAssetMovie(const std::string& movieName) {
    source().unloadAssetMovie(movieName);
}

const AssetCache* AssetManager::assetCache() {
    return source().assetCache();
}

void AssetManager::cacheAsset(const std::string& id) {
    source().cacheAsset(id);
}

void AssetManager::uncacheAsset(const std::string& id) {
    source().uncacheAsset(id);
}

void AssetManager::clearAssetCache() {
    source().clearAssetCache();
}

void AssetManager::cacheAllAssetsInPath(const std::string& path, bool useType) {
    source().cacheAllAssetsInPath(path, useType);
}

std::vector<std::string> AssetManager::listAssetsInPath(const std::string& path, bool useType) {
    return source().listAssetsInPath(path, useType);
}

void AssetManager::loadAssetCache(const std::string& id) {
    source().loadAssetCache(id);
}

Bytes AssetManager::getCacheBytes(const AssetCache& cache) {
    return encodeAssetCache(cache);
}

AbstractAssetSource& AssetManager::source() {
    // A call before setAssetSource throws here rather than following a null pointer.
    if (!_assetSource)
        throw Error("[AssetManager] No asset source has been set");
    return *_assetSource;
}

} // namespace qel
