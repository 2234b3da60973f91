/*
 * Turns letters into bitmaps and back through one palette, so that pictures can be written and
 * compared as text, and measures how far two bitmaps are apart.
 */
#include "support/Pictures.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <limits>
#include <map>

namespace qel {

// googletest finds this through the namespace of `Colour`, so it has to stay outside `test`.
void PrintTo(const Colour& colour, std::ostream* out) {
    *out << concat("(", colour.r, ", ", colour.g, ", ", colour.b, ", ", colour.a, ")");
}

namespace test {
namespace {

// No two letters may share a colour, or `letters` would answer the first of them for both.
const std::map<char, Colour> PALETTE = {{'R', Colour::rgb(0xFF0000)},
                                        {'G', Colour::rgb(0x00FF00)},
                                        {'B', Colour::rgb(0x0000FF)},
                                        {'W', Colour::rgb(0xFFFFFF)},
                                        {'K', Colour::rgb(0)},
                                        {'h', {128, 128, 128, 128}},
                                        {'.', {}}};

} // namespace

// The first row sets the width; a shorter row or an unknown letter throws `std::out_of_range`.
// With a zoom of 2, "RG" becomes 4 by 2 pixels, and x = 3 reads letter 3 / 2 = 1, the G.
Bitmap picture(std::initializer_list<std::string_view> rows, int zoom) {
    Bitmap bitmap(static_cast<int>(rows.begin()->size()) * zoom, static_cast<int>(rows.size()) * zoom);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.at(x, y) = PALETTE.at(rows.begin()[y / zoom].at(x / zoom));
    return bitmap;
}

// Writes one letter for each pixel, so a zoom is not undone: "RG" drawn with a zoom of 2 reads
// "RRGG RRGG".
std::string letters(const Bitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.height(); ++y) {
        text += y > 0 ? " " : "";
        for (int x = 0; x < bitmap.width(); ++x) {
            const auto found =
                std::ranges::find(PALETTE, bitmap.at(x, y), [](auto& entry) { return entry.second; });
            text += found == PALETTE.end() ? '?' : found->first;
        }
    }
    return text;
}

int greatestDifference(const Bitmap& first, const Bitmap& second) {
    // Different sizes give a difference above any useful tolerance, and the pixels are not
    // compared.
    if (first.width() != second.width() || first.height() != second.height())
        return std::numeric_limits<int>::max();
    int greatest = 0;
    for (std::size_t i = 0; i < first.pixels().size(); ++i) {
        const Colour p = first.pixels()[i], q = second.pixels()[i];
        greatest = std::max(
            {greatest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return greatest;
}

} // namespace test
} // namespace qel
