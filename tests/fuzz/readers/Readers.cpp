/*
 * Pairs each decoder of outside bytes with a function that exercises the decoded result and one
 * that makes valid starting inputs. A caller takes an entry from the table, asks it for seeds and
 * passes them, whole or damaged, to its use function. Refused input leaves as an `Error`; a broken
 * round trip or a malformed result leaves as `std::logic_error`, so callers that tolerate refusals
 * still fail on it. Seeds are cut down from baked assets or built in memory, and come from the
 * same encoders that the round trips rely on.
 */
#include "fuzz/readers/Readers.h"

#include "framework/assets/AssetCache.h"
#include "game/data/QelGameSave.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/Graph.h"
#include "game/town/physics/BuildingPhysics.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Error.h"
#include "platform/display/TextureAtlas.h"
#include "platform/image/Atf.h"
#include "platform/image/Png.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"
#include "support/Folders.h"

#include <algorithm>

namespace qel::test {
namespace {

constexpr std::size_t TEXTURES = 256;

// Throws if the file is absent, because `value()` is called on an empty optional; the assets must
// have been baked into the build folder first.
Bytes baked(const std::string& path) {
    return files::read(buildFolder() / "assets" / path).value();
}

void useClip(ByteView bytes) {
    MoktoPlayer player(MoktoFormatter::getFromAmfBytes(bytes));
    // All 256 entries share one single-pixel texture, so a clip can refer to many textures without
    // any picture being loaded.
    player.setTextureList(std::make_shared<TextureList>(TEXTURES, Texture::fromColour(1, 1, {})));
    for (int frame = 1; frame < 8; ++frame) {
        player.update(40);
        // Jumps to frames 1 to 7 while the second argument cycles through 1, 2 and 0, so jumps are
        // mixed with the ordinary advance of `update`.
        player.gotoAndPlayByID(frame, frame % 3);
        player.render();
    }
}

std::vector<Bytes> clipSeeds() {
    return {baked("amf/town/signs/signs.amf"), baked("amf/screens/options/options.amf")};
}

void useBuilding(ByteView bytes) {
    // Declared before the building so that it is destroyed after it.
    BuildingStats stats(0, 0);
    const auto building = std::make_shared<Building>(Building::BUILDING_TUTORIAL, "tutorial", stats);
    building->init(std::make_shared<BuildingData>(BuildingData::getFromAmfBytes(bytes)));
    for (int step = 0; step < 3; ++step)
        building->physics->simulate();
    const Graph& graph = *building->graph;
    // `front()` and `back()` are undefined on an empty list, and a decoded building may have no
    // vertices. With a single vertex the path starts and ends at the same place.
    if (!graph.vertsList.empty())
        graph.findPathPos({graph.vertsList.front(), 0}, {graph.vertsList.back(), 0});
}

std::vector<Bytes> buildingSeeds() {
    // A real building with a few of its objects, and small clips in place of the big ones.
    BuildingData data = BuildingData::getFromAmfBytes(baked("amf/town/buildings/museum/buildingData.amf"));
    const auto small = MoktoFormatter::getFromAmfBytes(baked("amf/town/signs/signs.amf"));
    data.roomsData = small;
    // The layers left out become null, which `useBuilding` must therefore cope with too.
    data.roomsBG2Data = data.roomsBGData = data.specialsData = data.foregroundData = data.wallsData = nullptr;
    data.animalsFrontData = data.animalsBackData = nullptr;
    // `unique` drops only neighbouring duplicates, so the kinds are sorted by move type first. One
    // kind of each type remains, and the stable sort makes it the one that came first in the file:
    // types 2, 1, 2 become 1, 2 with the earlier 2 kept.
    std::ranges::stable_sort(data.hauntables, {}, &HauntableData::moveType);
    const auto sameMoves = std::ranges::unique(data.hauntables, {}, &HauntableData::moveType);
    data.hauntables.erase(sameMoves.begin(), sameMoves.end());
    for (HauntableData& kind : data.hauntables)
        kind.moktoClip = small;
    return {data.getAmfFile()};
}

void useSave(ByteView bytes) {
    // What was accepted must also survive being saved again.
    const QelGameSave save = QelGameSave::decode(bytes);
    // Compares decoded values rather than bytes, so an accepted file may differ from what `encode`
    // would write as long as it means the same.
    if (!(QelGameSave::decode(save.encode()) == save))
        throw std::logic_error("A save changed on its way through a file");
}

std::vector<Bytes> saveSeeds() {
    // A fresh save leaves its lookups untouched; this one puts entries in them, so that damage can
    // also land inside filled tables.
    QelGameSave played;
    played.hasStarted = true;
    played.ghostsFoundLookup.set(1, true);
    played.hauntableUsage.increment(65);
    played.hospital->hauntsUsedLookup[65].set(1, true);
    return {QelGameSave().encode(), played.encode()};
}

std::vector<Bytes> cacheSeeds() {
    AssetCache cache = decodeAssetCache(baked("cch/sound.cch"));
    // Keeps the first three entries to make the seed small. The baked cache must hold at least
    // three, or `std::next` would step past its end.
    cache.erase(std::next(cache.begin(), 3), cache.end());
    return {encodeAssetCache(cache)};
}

std::vector<Bytes> atfSeeds() {
    // The first rows of a real texture.
    DxtImage image = decodeAtf(baked("atf-dsk-full/town/hauntables/haunt65.atf"));
    // Two rows of blocks remain. Height and block data have to shrink together, since the byte
    // count follows from width, height and format.
    image.height = 2 * DXT_BLOCK_SIDE;
    image.blocks.resize(dxtByteCount(image.width, image.height, image.format));
    return {encodeAtf(image)};
}

void useAtlas(ByteView bytes) {
    // Kept between calls because a page of 2048 by 2048 is costly to make for every input. It is
    // blank, as only the geometry of the textures is exercised.
    static const auto page = std::make_shared<TexturePage>(Bitmap(2048, 2048));
    TextureAtlas atlas(TextureAtlas::parseDescription(asText(bytes)));
    // The page is attached before any quad is asked for, so the quads are worked out against a
    // real page size.
    atlas.attach(page, 0.5);
    for (const auto& texture : atlas.textures())
        texture->quad(texture->width(), texture->height(), {0, 0, 1, 1});
}

std::vector<Bytes> atlasSeeds() {
    return {baked("xml/town/skygroundsigns/skygroundsigns.xml"), baked("xml/screens/painting/painting.xml")};
}

void useStore(ByteView bytes) {
    // What was accepted must also survive being stored again.
    const amf::Object properties = storefile::decode(bytes);
    // Both sides are compared in their AMF encoding, which covers nested values without a
    // comparison of objects.
    const Bytes object = amf::encode(amf::Value(properties));
    if (amf::encode(amf::Value(storefile::decode(storefile::encode(properties)))) != object)
        throw std::logic_error("A store changed on its way through a file");
}

std::vector<Bytes> storeSeeds() {
    amf::Object save;
    // Index 0 is null and the played save sits at index 1, so the seed holds a whole encoded save
    // nested within the store.
    save.set("saveSlots", amf::Array{.dense = {nullptr, Bytes(saveSeeds().back())}});
    amf::Object achievements;
    achievements.set("LIGHTS_OUT", 1);
    achievements.set("THE_FINAL_CURTAIN", 0.5);
    // The second as earlier releases stored it.
    return {storefile::encode(save), amf::encode(amf::Value(achievements)), storefile::encode({})};
}

/// The bytes with the checksum of each chunk made right, so that changes reach what lies behind them.
Bytes withChunksSummed(ByteView file) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t NUMBER = 4;
    // The CRC-32 that PNG uses, worked out bit by bit with the reflected polynomial; it starts
    // from all ones and is inverted at the end.
    const auto crc = [](ByteView bytes) {
        std::uint32_t value = 0xFFFFFFFF;
        for (const std::uint8_t byte : bytes) {
            value ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
        }
        return ~value;
    };
    Bytes summed(file.begin(), file.end());
    // A chunk is a length, a type, its data and a checksum, with four bytes for each but the data.
    // The smallest one takes 12 bytes, so the loop stops when fewer remain.
    for (std::size_t chunk = SIGNATURE; chunk + 3 * NUMBER <= summed.size();) {
        const std::uint32_t length = static_cast<std::uint32_t>(
            summed[chunk] << 24 | summed[chunk + 1] << 16 | summed[chunk + 2] << 8 | summed[chunk + 3]);
        // Where the checksum begins. For a first chunk with 13 bytes of data, that is 8 + 8 + 13 =
        // 29, and the next chunk starts at 33.
        const std::size_t end = chunk + 2 * NUMBER + length;
        // A damaged length may point past the end. The length is tested by itself first, so a huge
        // value cannot slip through if the sum wraps where `size_t` has 32 bits. Whatever follows
        // such a chunk stays as it was.
        if (length > summed.size() || end + NUMBER > summed.size())
            break;
        // The checksum covers the type and the data but not the length.
        const std::uint32_t sum = crc(ByteView(summed).subspan(chunk + NUMBER, NUMBER + length));
        // Written with the highest byte first, as PNG stores its numbers.
        for (std::size_t place = 0; place < NUMBER; ++place)
            summed[end + place] = static_cast<std::uint8_t>(sum >> (8 * (NUMBER - 1 - place)));
        chunk = end + NUMBER;
    }
    return summed;
}

void decodeWholePng(ByteView bytes) {
    const Bitmap bitmap = decodePng(bytes);
    // Widened before multiplying, so that large dimensions do not overflow `int`.
    if (bitmap.pixels().size() != static_cast<std::size_t>(bitmap.width()) * bitmap.height())
        throw std::logic_error("A picture's pixels do not fill it");
}

void usePng(ByteView bytes) {
    // Most changes only break a checksum; made right, they reach the rest of the decoder.
    try {
        // Only an `Error` is swallowed here. The second decoding may throw one to the caller,
        // which is how a seed cut short is still refused.
        decodeWholePng(bytes);
    } catch (const Error&) {
    }
    decodeWholePng(withChunksSummed(bytes));
}

std::vector<Bytes> pngSeeds() {
    // Corners of a real picture: one with soft edges, one opaque.
    const Bitmap whole = decodePng(baked("png-half/town/hauntables/haunt10.png"));
    std::vector<Bytes> seeds;
    // The second corner starts at the middle, so the picture must be at least 15 pixels each way:
    // 15 / 2 + 8 = 15 just fits.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{whole.width() / 2, whole.height() / 2}}) {
        Bitmap corner(8, 8);
        for (int row = 0; row < corner.height(); ++row)
            for (int column = 0; column < corner.width(); ++column)
                corner.at(column, row) = whole.at(x + column, y + row);
        seeds.push_back(encodePng(corner));
    }
    return seeds;
}

void useMp3(ByteView bytes) {
    // Far longer than any seed, and short enough for the fuzzer.
    constexpr int MOST_READS = 64;
    // The decoder shares ownership of a copy, so it does not depend on the caller's view staying
    // alive.
    Mp3Decoder decoder(std::make_shared<const Bytes>(bytes.begin(), bytes.end()));
    std::vector<SampleFrame> frames(1024);
    // At most 64 reads of 1024 frames, or 65,536 in all; a read that returns 0 ends it earlier.
    for (int count = 0; count < MOST_READS && decoder.read(frames) > 0; ++count) {
    }
    // Seeks after sequential reading, so the decoder has to resume in the middle of a stream it
    // has already gone through.
    decoder.seek(decoder.frameCount() / 2);
    decoder.read(frames);
}

std::vector<Bytes> mp3Seeds() {
    return {baked("mp3/sfx/animals/BatFlap1.mp3"), baked("mp3/voices/people/Gasp 1 HumanGirlSweet.mp3")};
}

} // namespace

// The classes are registered on every call and before the table is handed out, so seeds and
// readers find them known. The table itself is built once and never changes, which lets a caller
// keep a pointer to an entry. Names must be unique and alphanumeric, because they become test
// names as well as corpus folder names.
const std::vector<Reader>& readers() {
    MoktoFormatter::registerClasses();
    BuildingData::registerClasses();
    QelGameSave::registerClasses();
    static const std::vector<Reader> all{
        {"clip", useClip, clipSeeds},
        {"building", useBuilding, buildingSeeds},
        {"save", useSave, saveSeeds},
        {"cache", [](ByteView bytes) { decodeAssetCache(bytes); }, cacheSeeds},
        {"atf", [](ByteView bytes) { decompressDxt(decodeAtf(bytes)); }, atfSeeds},
        {"atlas", useAtlas, atlasSeeds},
        {"store", useStore, storeSeeds},
        {"png", usePng, pngSeeds},
        {"mp3", useMp3, mp3Seeds},
    };
    return all;
}

} // namespace qel::test
