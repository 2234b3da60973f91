/*
 * Sends bitmaps through the PNG, DXT and ATF code and back, then damages the files to see them
 * refused. PNG has to return the same pixels, while DXT may differ within a set limit. Files are
 * cut at many lengths or changed in single fields, so that the decoder must notice each fault and
 * throw an Error.
 */
#include "platform/core/Error.h"
#include "platform/image/Atf.h"
#include "platform/image/Png.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Bitmap gradient(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The largest bitmap made here, 37 by 21, ends at 255 - 108 - 40 = 107, so alpha does
            // not wrap round. The colours stay at or below alpha, as premultiplied pixels must.
            const auto alpha = static_cast<std::uint8_t>(255 - 3 * x - 2 * y);
            bitmap.at(x, y) = {alpha, static_cast<std::uint8_t>(alpha / 2), 0, alpha};
        }
    }
    return bitmap;
}

/// Changes the size in a PNG file's header and mends the header's checksum.
void claimSize(Bytes& png, std::uint32_t side) {
    // PNG stores its numbers with the highest byte first.
    const auto put = [&](int offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            png[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    put(16, side);
    put(20, side);
    std::uint32_t sum = ~0u;
    // The checksum covers the chunk's type and its 13 bytes of data, but not the length before
    // them. Unless it is mended, a decoder may refuse the file for the checksum and never look at
    // the size.
    for (int i = 12; i < 29; ++i) {
        sum ^= png[i];
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    put(29, ~sum);
}

TEST(Png, KeepsPremultipliedPixelsExactly) {
    // The empty 1024 by 1024 bitmap shrinks to very little, and a check of size against data must
    // still let it through.
    for (const Bitmap& bitmap : {gradient(37, 21), picture({"R.h"}), Bitmap(1024, 1024)})
        EXPECT_TRUE(decodePng(encodePng(bitmap)) == bitmap);
}

TEST(Png, RefusesCutFilesAndSizesOutOfProportion) {
    Bytes file = encodePng(gradient(8, 8));
    constexpr std::size_t TRAILER = 20;
    for (std::size_t size = 0; size < file.size() - TRAILER; ++size)
        EXPECT_THROW(decodePng(ByteView(file).first(size)), Error) << size;

    // The data still holds 8 by 8 pixels while the header now claims 256 million.
    claimSize(file, 16000);
    EXPECT_THAT([&] { decodePng(file); }, ThrowsMessage<Error>(HasSubstr("too large")));
}

TEST(Dxt, ComesBackCloseAtAnySizeAndInStrips) {
    // Neither side is a multiple of 4, so the blocks at the right and bottom edges are only partly
    // filled.
    const Bitmap bitmap = gradient(30, 18);
    const DxtImage image = compressDxt(bitmap, DxtFormat::Dxt5);
    EXPECT_LE(greatestDifference(decompressDxt(image), bitmap), 5);

    Bytes strips = compressDxtRows(bitmap, 0, 8, DxtFormat::Dxt5);
    // The strips meet at row 8, between two rows of blocks, so no block is split. 64 lies past the
    // 18 rows and must simply stop at the bottom.
    std::ranges::copy(compressDxtRows(bitmap, 8, 64, DxtFormat::Dxt5), std::back_inserter(strips));
    EXPECT_EQ(strips, image.blocks);
}

TEST(Dxt, AWhiteEdgeLeavesNoSpecksOnWhite) {
    Bitmap disc(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The edge fades over one pixel, and the centre at y 15.3 makes the top and bottom
            // edges differ.
            const auto cover =
                static_cast<std::uint8_t>(255 * std::clamp(14 - std::hypot(x - 16, y - 15.3), 0.0, 1.0));
            disc.at(x, y) = {cover, cover, cover, cover};
        }
    }
    const Bitmap back = decompressDxt(compressDxt(disc, DxtFormat::Dxt5));
    // Half a step of alpha. A step of colour is more than twice as coarse.
    constexpr double LEEWAY = 255.0 / 7 / 2;
    for (const Colour pixel : back.pixels())
        EXPECT_NEAR(pixel.g, pixel.a, LEEWAY);
}

TEST(Atf, WritesThePublishedLayoutAndReadsTheOldOneToo) {
    const Bytes redBlock = {0x00, 0xF8, 0, 0, 0, 0, 0, 0};
    Bytes current = {'A', 'T', 'F', 0, 0, 0, 0xFF, 3, 0, 0, 0, 28, 3, 2, 1, 1, 0, 0, 0, 8};
    Bytes old = {'A', 'T', 'F', 0, 0, 21, 3, 2, 1, 1, 0, 0, 8};
    for (Bytes* file : {&current, &old})
        std::ranges::copy(redBlock, std::back_inserter(*file));
    current.resize(current.size() + 3 * 4);
    old.resize(old.size() + 2 * 3);

    // Only the current layout is written; both are read.
    EXPECT_EQ(encodeAtf({4, 2, DxtFormat::Dxt1, redBlock}), current);
    EXPECT_EQ(letters(decompressDxt(decodeAtf(current))), "RRRR RRRR");
    EXPECT_EQ(letters(decompressDxt(decodeAtf(old))), "RRRR RRRR");
    // Three DXT1 blocks of 8 bytes make 24, so the amount of data is right and the width of 12
    // must be the reason to refuse.
    EXPECT_THROW(encodeAtf({12, 4, DxtFormat::Dxt1, Bytes(24)}), Error);
}

TEST(Atf, NamesWhatIsWrong) {
    const Bytes good = encodeAtf(compressDxt(gradient(8, 8), DxtFormat::Dxt5));
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(decodeAtf(ByteView(good).first(size)), Error) << size;

    const std::tuple<int, std::uint8_t, const char*> damages[] = {
        {0, 'B', "signature"}, {8, 0xFF, "cut short"},  {12, 0x85, "cube"},   {12, 4, "format 4"},
        {13, 200, "longer"},   {14, 12, "do not make"}, {15, 0, "no levels"}, {16, 0xFF, "do not make"}};
    // Each entry gives an offset, the value put there and words that the message must contain. The
    // damage goes into a fresh copy, so faults do not add up.
    for (const auto& [offset, value, message] : damages) {
        Bytes file = good;
        file[offset] = value;
        EXPECT_THAT([&] { decodeAtf(file); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace qel::test
