#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "support/Folders.h"

namespace qel::test {

/// An application folder that borrows the baked assets, and a storage folder, for one test to change.
class Installation {
public:
    enum class Cheats { Off, On };

    explicit Installation(Cheats cheats = Cheats::Off);

    /// With both folders filled in.
    HeadlessOptions options() const;
    std::filesystem::path storage() const { return _folder.path() / "storage"; }

    // `path` is a file or a folder below "assets/". The baked tree is left as it is.
    void remove(const std::filesystem::path& path) const;
    void cutShort(const std::filesystem::path& path) const;

private:
    std::filesystem::path application() const { return _folder.path() / "application"; }

    TempFolder _folder;
};

} // namespace qel::test
