/*
 * Turns the bytes that a derived source returns from getByteArray into sounds, pictures and a
 * cache. Image bytes are fetched at once but decoded in a task posted to the host, so the callback
 * for a missing image runs inside the call and the one for a present image after it. Pictures
 * loaded as movies are also kept by name until they are unloaded. The cache is filled and searched
 * here, but a derived getByteArray has to consult it through cachedBytes for it to have an effect.
 */
#include "framework/assets/sources/AbstractAssetSource.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/image/Png.h"

namespace qel {

namespace {

std::shared_ptr<LoadedAsset> decodeImage(const std::string& id, ByteView bytes) {
    try {
        return std::make_shared<LoadedAsset>(std::make_shared<Bitmap>(decodePng(bytes)));
    } catch (const Error& fault) {
        // The decoder is given only bytes, so the id is added to its error here.
        throw fault.inFile(id);
    }
}

} // namespace

void AbstractAssetSource::addAssetTypeSource(const std::string& type, std::string folder) {
    _assetTypeSources[type] = std::move(folder);
}

SharedSound AbstractAssetSource::loadSound(const std::string& id) {
    // The game can do without any one sound, so damage is no reason to end it.
    try {
        auto bytes = openSound(id);
        if (!bytes)
            return nullptr;
        // The suffix is compared as it is written, so "hit.WAV" is taken as Mp3.
        const auto format = id.ends_with("wav") ? Sound::Format::Pcm : Sound::Format::Mp3;
        return std::make_shared<Sound>(format, std::move(*bytes), id);
    } catch (const Error& fault) {
        logLine("[AbstractAssetSource.loadSound]", fault.inFile(id).what());
        return nullptr;
    }
}

std::optional<HeldBytes> AbstractAssetSource::openSound(const std::string& id) {
    // Null bytes have to become an empty optional, because loadSound tests only the optional
    // before it moves the bytes out.
    if (const SharedBytes bytes = getByteArray(id))
        return bytes;
    return std::nullopt;
}

std::map<std::string, SharedSound> AbstractAssetSource::loadSoundList(const AssetRequests& list) {
    std::map<std::string, SharedSound> sounds;
    for (const auto& [name, id] : list)
        sounds[name] = loadSound(id);
    return sounds;
}

void AbstractAssetSource::loadImage(const std::string& id, AssetCallback onLoad, const std::string& name,
                                    bool assetMovie) {
    const SharedBytes bytes = getByteArray(id);
    if (!bytes) {
        onLoad(nullptr, name);
        return;
    }
    // The task uses `this`, hence the guard from _lifetime. It holds its own share of the bytes,
    // so they stay valid until the decode even if the cache drops them first.
    Host::current().post(_lifetime.guard([this, id, bytes, onLoad, name, assetMovie] {
        // A decoding error leaves the task here, before the movie is kept and without a call to
        // onLoad.
        auto asset = decodeImage(id, *bytes);
        if (assetMovie)
            _assetMovies[name] = asset;
        onLoad(std::move(asset), name);
    }));
}

void AbstractAssetSource::loadImageList(const AssetRequests& list, AssetListCallback onLoad) {
    if (list.empty()) {
        onLoad({});
        return;
    }
    // Names in a map are unique, so the size reaches the count only with the last answer. Of three
    // requests with one missing, that one enters a null at once and the two posted decodes bring
    // the size to 3. The map is behind a shared pointer because every copy of this callback must
    // fill the same one.
    const AssetCallback onPart = [loaded = std::make_shared<LoadedAssets>(), count = list.size(),
                                  onLoad = std::move(onLoad)](auto asset, const std::string& name) {
        (*loaded)[name] = std::move(asset);
        if (loaded->size() == count)
            onLoad(std::move(*loaded));
    };
    // A copy, because the last answer may come at once and its callback may change the caller's list.
    for (const auto& [name, id] : AssetRequests(list))
        loadImage(id, onPart, name);
}

void AbstractAssetSource::addMovieClass(const std::string& className, DisplayClass displayClass) {
    _movieClasses[className] = std::move(displayClass);
}

DisplayClass AbstractAssetSource::getClassFromAssetMovie(const std::string& movieName,
                                                         const std::string& className) const {
    requireMovie(movieName);
    const auto found = _movieClasses.find(className);
    if (found == _movieClasses.end())
        throw Error(concat("[AbstractAssetSource.getClassFromAssetMovie] No class is named ", className));
    return found->second;
}

void AbstractAssetSource::unloadAssetMovie(const std::string& movieName) {
    requireMovie(movieName);
    // The check has to come first, since mapped() may not be called on the empty node that extract
    // returns for an unknown name. Anyone still holding the asset finds it emptied afterwards.
    _assetMovies.extract(movieName).mapped()->unload();
}

void AbstractAssetSource::requireMovie(const std::string& movieName) const {
    if (!_assetMovies.contains(movieName))
        throw Error(concat("[AbstractAssetSource] No asset movie is named ", movieName));
}

void AbstractAssetSource::cacheAsset(const std::string& id) {
    if (!_assetCache)
        _assetCache.emplace();
    // Bytes already held are kept, so a changed file is not picked up until its entry has been
    // removed.
    if (_assetCache->contains(id))
        return;
    // A missing asset gets no entry, so a later call tries it again.
    if (SharedBytes bytes = getByteArray(id))
        _assetCache->emplace(id, std::move(bytes));
}

void AbstractAssetSource::uncacheAsset(const std::string& id) {
    if (_assetCache)
        _assetCache->erase(id);
}

void AbstractAssetSource::cacheAllAssetsInPath(const std::string& path, bool useType) {
    for (const std::string& id : listAssetsInPath(path, useType))
        cacheAsset(id);
}

void AbstractAssetSource::loadAssetCache(const std::string& id) {
    try {
        const SharedBytes stored = getByteArray(id);
        if (!stored)
            throw Error("the file is missing");
        _assetCache = decodeAssetCache(*stored);
    } catch (const Error& fault) {
        // An earlier cache goes too, so its entries do not go on answering after a failed load.
        _assetCache.reset();
        logLine("[AbstractAssetSource.loadAssetCache] Going on without a cache:", fault.inFile(id).what());
    }
}

SharedBytes AbstractAssetSource::cachedBytes(const std::string& id) const {
    if (!_assetCache)
        return nullptr;
    const auto found = _assetCache->find(id);
    return found == _assetCache->end() ? nullptr : found->second;
}

std::string AbstractAssetSource::typeFolder(const std::string& id) const {
    const std::size_t dot = id.rfind('.');
    // The text after the last dot is the key: "music/menu.mp3" looks up "mp3". An id without a dot
    // is looked up whole.
    const auto found = _assetTypeSources.find(dot == std::string::npos ? id : id.substr(dot + 1));
    return found == _assetTypeSources.end() ? std::string() : found->second;
}

} // namespace qel
