/*
 * Finds assets on disk and reads them, asking the base class's cache first. An id passes through
 * findFile, which refuses rooted paths and ".." steps, puts the type folder in front and accepts
 * only an existing file that is not a folder. Listings walk the folders themselves and do not look
 * in the cache.
 */
#include "framework/assets/sources/FileAssetSource.h"

#include "platform/host/Host.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace qel {

namespace {

// Whole steps are compared, so "a/../b" is refused while "a..b/c" passes. A NUL is refused because
// system calls would end the path there.
bool staysInside(const std::string& relativePath) {
    const files::Path path(relativePath);
    return !path.has_root_path() && relativePath.find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const files::Path& step) { return step == ".."; });
}

// The prefix grows with each level, so c.png in the subfolder a/b is listed as "a/b/c.png". A
// folder without files leaves no name.
void getFilesInPath(const files::Path& folder, const std::string& prefix, std::vector<std::string>& names) {
    for (const files::Path& entry : files::list(folder)) {
        const std::string name = prefix + entry.filename().string();
        if (files::isFolder(entry))
            getFilesInPath(entry, name + "/", names);
        else
            names.push_back(name);
    }
}

} // namespace

FileAssetSource::FileAssetSource(std::string assetPath, bool escapePath)
    : _assetPath(std::move(assetPath)), _escape(escapePath) {}

bool FileAssetSource::hasAsset(const std::string& id) {
    return cachedBytes(id) || findFile(id);
}

SharedBytes FileAssetSource::getByteArray(const std::string& id) {
    if (SharedBytes cached = cachedBytes(id))
        return cached;
    const auto file = findFile(id);
    auto bytes = file ? files::read(*file) : std::nullopt;
    return bytes ? std::make_shared<const Bytes>(std::move(*bytes)) : nullptr;
}

std::vector<std::string> FileAssetSource::listAssetsInPath(const std::string& path, bool useType) {
    std::vector<std::string> names;
    if (!useType) {
        getFilesInPath(locate(path), "", names);
        return names;
    }
    // Types that share a folder each list its files, so names can repeat.
    for (const auto& [type, folder] : _assetTypeSources)
        getFilesInPath(locate(folder + path), "", names);
    return names;
}

std::optional<HeldBytes> FileAssetSource::openSound(const std::string& id) {
    // Reading minutes of music into fresh memory can take a whole frame; opening the file does not.
    const auto file = cachedBytes(id) ? std::nullopt : findFile(id);
    // A cached or missing sound goes to the base version, which asks getByteArray and so gives the
    // cached bytes or an empty optional.
    return file ? files::hold(*file) : AbstractAssetSource::openSound(id);
}

files::Path FileAssetSource::locate(const std::string& relativePath) const {
    // The parts are joined as plain text, so the asset path and the type folder must bring their
    // own slashes, as in "assets/" + "mp3/" + "a.mp3".
    const files::Path path(_assetPath + relativePath);
    return _escape ? Host::current().applicationFolder() / path : path;
}

std::optional<files::Path> FileAssetSource::findFile(const std::string& id) const {
    if (!staysInside(id))
        return std::nullopt;
    files::Path file = locate(typeFolder(id) + id);
    if (!files::exists(file) || files::isFolder(file))
        return std::nullopt;
    return file;
}

} // namespace qel
