#pragma once

#include "framework/assets/sources/AbstractAssetSource.h"

#include <filesystem>

namespace qel {

/// Reads each asset from the file at asset path + type folder + id. Ids come from data files, so one that
/// is absolute or goes up a folder reads as missing.
class FileAssetSource : public AbstractAssetSource {
public:
    /// With `escapePath` the asset path lies in the application folder; without, it is taken as it stands.
    explicit FileAssetSource(std::string assetPath = "", bool escapePath = true);

    bool hasAsset(const std::string& id) override;
    SharedBytes getByteArray(const std::string& id) override;
    std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false) override;

protected:
    std::optional<HeldBytes> openSound(const std::string& id) override;

private:
    std::filesystem::path locate(const std::string& relativePath) const;
    std::optional<std::filesystem::path> findFile(const std::string& id) const;

    std::string _assetPath;
    bool _escape;
};

} // namespace qel
