/*
 * Builds a folder of small assets and makes it the game's asset source. Clips and atlases go
 * through the real encoders, so the game loads them as it would load its own art. Sounds need no
 * files, since the installed source answers every MP3 id with the same silent recording.
 */
#include "support/AssetTree.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/core/Text.h"
#include "platform/display/TextureAtlas.h"
#include "platform/image/Atf.h"
#include "platform/image/Bitmap.h"

#include <algorithm>
#include <bit>

namespace qel::test {
namespace {

/// Ten MP3 frames of 128 kbit/s at 44,100 Hz, each a header and nothing but zeros.
SharedBytes silence() {
    // A frame at this rate takes 144 * 128,000 / 44,100 bytes, rounded down to 417.
    constexpr std::size_t FRAME_BYTES = 417;
    Bytes file;
    for (std::size_t frame = 1; frame <= 10; ++frame) {
        for (const std::uint8_t byte : {0xFF, 0xFB, 0x90, 0x00})
            file.push_back(byte);
        // Fills the frame with zeros up to its end, so the second header starts at byte 417 and
        // the file ends at 4,170.
        file.resize(frame * FRAME_BYTES);
    }
    return std::make_shared<const Bytes>(std::move(file));
}

class SourceWithEverySound final : public FileAssetSource {
public:
    using FileAssetSource::FileAssetSource;

    // Has to agree with getByteArray on the extension, or a sound could be reported missing and
    // yet be delivered.
    bool hasAsset(const std::string& id) override {
        return id.ends_with(".mp3") || FileAssetSource::hasAsset(id);
    }

    SharedBytes getByteArray(const std::string& id) override {
        return id.ends_with(".mp3") ? _silence : FileAssetSource::getByteArray(id);
    }

private:
    SharedBytes _silence = silence();
};

} // namespace

std::vector<AssetTree::Picture> AssetTree::numbered(const std::string& prefix, int count) {
    std::vector<Picture> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back({concat(prefix, i)});
    return pictures;
}

void AssetTree::install() const {
    AssetManager::setAssetSource(
        std::make_unique<SourceWithEverySound>((path() / "assets/").string(), false));
}

void AssetTree::write(const std::string& id, std::string_view contents) const {
    _folder.write("assets/" + id, contents);
}

void AssetTree::writeClip(const std::string& id, const ClipPart& root) const {
    MoktoFormatter::registerClasses();
    write(id, asText(MoktoFormatter::getAmfFile(*makeClip(root))));
}

void AssetTree::writeAtlas(const std::string& file, const std::vector<Picture>& pictures) const {
    // All white, so the pictures can share the page's corner.
    std::vector<TextureAtlas::Entry> entries;
    unsigned width = DXT_BLOCK_SIDE, height = DXT_BLOCK_SIDE;
    for (const Picture& picture : pictures) {
        entries.push_back({picture.name, {0, 0, 1.0 * picture.width, 1.0 * picture.height}});
        // Sides are rounded up to powers of two and the largest is kept, not the sum, because the
        // pictures overlap. Pictures of 10 x 8 and 3 x 20 need a page of 16 x 32.
        width = std::max(width, std::bit_ceil<unsigned>(picture.width));
        height = std::max(height, std::bit_ceil<unsigned>(picture.height));
    }
    const Bitmap page(static_cast<int>(width), static_cast<int>(height), Colour::rgb(0xFFFFFF));
    // The description refers to the texture by the name under which the next line writes it.
    write(file + ".xml", TextureAtlas::writeDescription(file + ".atf", entries));
    write(file + ".atf", asText(encodeAtf(compressDxt(page, DxtFormat::Dxt5))));
}

} // namespace qel::test
