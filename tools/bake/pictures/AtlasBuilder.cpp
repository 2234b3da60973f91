/*
 * Turns the collected pictures into finished atlas files. `store` gives each distinct bitmap a
 * number, `name` ties texture names to those numbers, and `write` comes last, because it packs
 * what has been stored by then. Packing works on numbers alone: each round takes the pictures left
 * over from the round before, and `writePart` then copies the pixels and looks up which names
 * belong to the part.
 */
#include "bake/pictures/AtlasBuilder.h"

#include "bake/core/Parallel.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/TextureAtlas.h"
#include "platform/image/Atf.h"
#include "platform/image/Png.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <future>
#include <numeric>

namespace qel::bake {
namespace {

constexpr std::size_t MOST_PARTS = 4;
constexpr int SMALLEST_SIDE = 64;
// This must be a multiple of the 4-pixel block side, so that no compressed block straddles two
// strips.
constexpr int STRIP_HEIGHT = 128;

// Compresses horizontal strips in parallel and joins them from top to bottom. Blocks are laid out
// row by row, so the joined strips equal one pass over the page. A page 512 high gives (512 + 127)
// / 128 = 4 strips. Each task fills its own slot, which needs no lock and keeps the order
// whichever finishes first.
DxtImage compress(const Bitmap& page) {
    std::vector<Bytes> strips((page.height() + STRIP_HEIGHT - 1) / STRIP_HEIGHT);
    forEachInParallel(strips.size(), [&](std::size_t index) {
        const int top = static_cast<int>(index) * STRIP_HEIGHT;
        strips[index] =
            compressDxtRows(page, top, std::min(top + STRIP_HEIGHT, page.height()), DxtFormat::Dxt5);
    });
    DxtImage image{page.width(), page.height(), DxtFormat::Dxt5, {}};
    image.blocks.reserve(dxtByteCount(image.width, image.height, image.format));
    for (const Bytes& strip : strips)
        image.blocks.insert(image.blocks.end(), strip.begin(), strip.end());
    return image;
}

// Averages each square of four pixels, channel by channel. Both sides of the page should be even,
// since an odd last row or column would be dropped.
Bitmap halved(const Bitmap& page) {
    Bitmap half(page.width() / 2, page.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const auto mean = [&](std::uint8_t Colour::*channel) {
                const int sum = page.at(2 * x, 2 * y).*channel + page.at(2 * x + 1, 2 * y).*channel +
                                page.at(2 * x, 2 * y + 1).*channel + page.at(2 * x + 1, 2 * y + 1).*channel;
                // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42, and 44 / 4
                // gives 11.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Colour::r), mean(&Colour::g), mean(&Colour::b), mean(&Colour::a)};
        }
    }
    return half;
}

} // namespace

int AtlasBuilder::store(Cutting cutting) {
    const auto bytes = std::as_bytes(cutting.padded.pixels());
    const std::size_t hash =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // An equal hash only proposes a candidate; the comparison of the bitmaps decides, so a
    // collision cannot merge different pictures.
    for (auto [same, end] = _storedByHash.equal_range(hash); same != end; ++same) {
        if (_stored[same->second] == cutting.padded)
            return same->second;
    }
    _stored.push_back(std::move(cutting.padded));
    // The number is the index in `_stored`. Entries are only ever appended, so it stays valid for
    // `name` and for packing.
    return _storedByHash.emplace(hash, static_cast<int>(_stored.size()) - 1)->second;
}

// Several names may share one number; each gets its own entry, with its own frame, in the
// description.
void AtlasBuilder::name(std::string name, int stored, std::optional<Rect> frame) {
    _names.push_back({std::move(name), stored, frame});
}

// Places as many of the pictures as fit a texture of this width and the greatest height. Those
// that do not fit are absent from `places`, which is how the callers notice them.
AtlasBuilder::Part AtlasBuilder::pack(const std::vector<int>& stored, int width) const {
    // Packing in blocks puts every picture on the compression grid.
    std::vector<stbrp_rect> rects;
    for (const int index : stored)
        rects.push_back({index, dxtBlocksFor(_stored[index].width()), dxtBlocksFor(_stored[index].height())});
    // One node for each column of blocks lets the packer work at full precision.
    std::vector<stbrp_node> nodes(dxtBlocksFor(width));
    stbrp_context packer;
    stbrp_init_target(&packer, dxtBlocksFor(width), dxtBlocksFor(ATF_MAX_SIDE), nodes.data(),
                      static_cast<int>(nodes.size()));
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Part part{width};
    for (const stbrp_rect& rect : rects) {
        // Places are turned back into pixels and cover whole blocks: a picture 70 pixels wide
        // takes 18 blocks, so its place is 72 wide.
        if (rect.was_packed)
            part.places[rect.id] = {rect.x * DXT_BLOCK_SIDE, rect.y * DXT_BLOCK_SIDE, rect.w * DXT_BLOCK_SIDE,
                                    rect.h * DXT_BLOCK_SIDE};
    }
    for (const auto& [index, place] : part.places)
        part.usedHeight = std::max(part.usedHeight, place.bottom());
    return part;
}

AtlasBuilder::Part AtlasBuilder::packSmallest(const std::vector<int>& stored) const {
    // The game loads a texture only as far down as it is used, so that is the area which counts.
    Part best = pack(stored, ATF_MAX_SIDE);
    for (int width = ATF_MAX_SIDE / 2; width >= SMALLEST_SIDE; width /= 2) {
        Part part = pack(stored, width);
        // A narrower texture has even less room, so the search ends at the first width that leaves
        // a picture out. When even the widest cannot hold them all, `best` is normally that
        // partial packing, and `write` starts another part for the rest.
        if (part.places.size() < stored.size())
            break;
        // A part 1024 wide and used down to 300 counts 307200, one 512 wide and used down to 580
        // counts 296960 and wins. On a tie the wider one stays.
        if (part.width * part.usedHeight < best.width * best.usedHeight)
            best = std::move(part);
    }
    return best;
}

void AtlasBuilder::write(JobContext& context, const std::string& file) const {
    std::vector<int> left(_stored.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Part> parts;
    do {
        // The reference holds until the next `emplace_back`, so it must not be kept beyond this
        // round.
        const Part& part = parts.emplace_back(packSmallest(left));
        std::erase_if(left, [&](int index) { return part.places.contains(index); });
    } while (!left.empty() && parts.size() < MOST_PARTS);
    if (!left.empty())
        throw Error(concat("the pictures do not fit ", MOST_PARTS, " textures of ", ATF_MAX_SIDE, " pixels"));

    // A single part keeps the plain name; several are numbered from 1, as in `title1` and
    // `title2`.
    for (std::size_t index = 0; index < parts.size(); ++index)
        writePart(context, parts.size() == 1 ? file : concat(file, index + 1), parts[index]);
}

void AtlasBuilder::writePart(JobContext& context, const std::string& file, const Part& part) const {
    // The height is rounded up to a power of two: 300 used rows make a page 512 high.
    Bitmap page(part.width, static_cast<int>(std::bit_ceil<unsigned>(part.usedHeight)));
    for (const auto& [index, place] : part.places) {
        const Bitmap& pixels = _stored[index];
        for (int y = 0; y < place.height; ++y) {
            // Where a place is larger than its picture, the last column and row are repeated. With
            // 70 pixels in a place of 72, columns 70 and 71 copy column 69, so no foreign colour
            // enters the edge blocks.
            for (int x = 0; x < place.width; ++x)
                page.at(place.x + x, place.y + y) =
                    pixels.at(std::min(x, pixels.width() - 1), std::min(y, pixels.height() - 1));
        }
    }

    std::vector<TextureAtlas::Entry> entries;
    for (const Name& name : _names) {
        const auto place = part.places.find(name.stored);
        if (place == part.places.end())
            continue;
        const Bitmap& pixels = _stored[name.stored];
        // The region leaves out the padding on all four sides. Adding 0.0 makes the integers
        // doubles, as the braces allow no narrowing.
        const Rect region{0.0 + place->second.x + PADDING, 0.0 + place->second.y + PADDING,
                          pixels.width() - 2.0 * PADDING, pixels.height() - 2.0 * PADDING};
        entries.push_back({name.text, region, name.frame});
    }

    const std::string imagePath = file.substr(file.rfind('/') + 1) + ".png";
    context.writeAsset("xml/" + file + ".xml", asBytes(TextureAtlas::writeDescription(imagePath, entries)));
    // The PNG is made on another thread while this one compresses. Both only read `page`, and the
    // future waits for its task even when an exception leaves this function, so the page outlives
    // it.
    auto half = std::async(std::launch::async, [&] { return encodePng(halved(page)); });
    context.writeAsset("atf-dsk-full/" + file + ".atf", encodeAtf(compress(page)));
    context.writeAsset("png-half/" + file + ".png", half.get());
}

} // namespace qel::bake
