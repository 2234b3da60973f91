#pragma once

#include "support/ClipBuilder.h"
#include "support/Folders.h"

#include <string>
#include <vector>

namespace qel::test {

/// An application folder whose "assets/" a test fills with small clips and atlases.
class AssetTree {
public:
    /// A plain white texture of an atlas.
    struct Picture {
        std::string name;
        int width = 8;
        int height = 8;
    };

    /// The pictures named by the prefix and the numbers from 0 up to `count`.
    static std::vector<Picture> numbered(const std::string& prefix, int count);

    const std::filesystem::path& path() const { return _folder.path(); }

    /// Makes this tree the source of assets. Every MP3 file that is asked for is there, as a quarter of a
    /// second of silence, so that the host records all that the game plays. Needs a host.
    void install() const;

    /// `id` is an asset id such as "town/hud/hud.amf".
    void write(const std::string& id, std::string_view contents) const;
    void writeClip(const std::string& id, const ClipPart& root) const;

    /// Writes the description and the texture; `file` has no extension.
    void writeAtlas(const std::string& file, const std::vector<Picture>& pictures) const;

private:
    TempFolder _folder;
};

} // namespace qel::test
