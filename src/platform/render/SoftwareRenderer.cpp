/*
 * Draws a list on the processor, pixel by pixel. `drawToBitmap` finds the pixels behind each
 * batch, and `drawQuad` visits the target pixels whose centres lie inside a quad, carries each
 * centre back into the page, samples there and lets `paint` combine the result with the target.
 * Colours are taken as premultiplied. Quads are laid down in list order, so later ones end up on
 * top.
 */
#include "platform/render/SoftwareRenderer.h"

#include "platform/core/Error.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <limits>
#include <map>

namespace qel {
namespace {

using Vertex = DrawList::Vertex;

constexpr std::uint8_t Colour::*CHANNELS[] = {&Colour::r, &Colour::g, &Colour::b, &Colour::a};

/// Weights between neighbouring pixels are counted in parts of this.
constexpr int WHOLE = 256;

// Both are fractions of 255: 128 times 128 gives (16384 + 127) / 255 = 64.
std::uint8_t multiply(int first, int second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

/// The colour at a position in pixels, weighted from the four nearest; the edge pixels go on for ever.
Colour sample(const Bitmap& source, Point at) {
    const auto fixedPoint = [](double position, int size) {
        // Pixel centres lie at halves, hence the 0.5 taken off: position 3.25 becomes 2.75, or 704
        // parts, which is pixel 2 with 192 parts of pixel 3.
        return static_cast<int>(std::min(std::max(0.0, position - 0.5), size - 1.0) * WHOLE + 0.5);
    };
    const int x = fixedPoint(at.x, source.width()), y = fixedPoint(at.y, source.height());
    const int left = x / WHOLE, top = y / WHOLE, across = x % WHOLE, down = y % WHOLE;
    // At the last pixel the weight is 0, so the neighbour never falls outside the bitmap.
    const int right = left + (across > 0), bottom = top + (down > 0);
    const Colour a = source.at(left, top), b = source.at(right, top);
    const Colour c = source.at(left, bottom), d = source.at(right, bottom);
    // The weights add up to 65536, so four equal colours would come out unchanged anyway.
    if (a == b && a == c && a == d)
        return a;

    Colour result;
    for (const auto channel : CHANNELS) {
        const int upper = a.*channel * (WHOLE - across) + b.*channel * across;
        const int lower = c.*channel * (WHOLE - across) + d.*channel * across;
        result.*channel = static_cast<std::uint8_t>(
            (upper * (WHOLE - down) + lower * down + WHOLE * WHOLE / 2) / (WHOLE * WHOLE));
    }
    return result;
}

// The tint multiplies alpha too, so a premultiplied tint keeps the colour premultiplied.
void paint(Colour& pixel, Colour colour, Colour tint, bool blended) {
    if (tint != Colour::rgb(0xFFFFFF))
        for (const auto channel : CHANNELS)
            colour.*channel = multiply(colour.*channel, tint.*channel);
    if (!blended || colour.a == 255) {
        pixel = colour;
    } else if (colour != Colour{}) {
        // The colour is added whole and what is behind keeps a share of 255 - a: 100 at alpha 128
        // over 200 gives 100 + 100. The limit stops a channel larger than its alpha from wrapping
        // round.
        for (const auto channel : CHANNELS)
            pixel.*channel = static_cast<std::uint8_t>(
                std::min(255, colour.*channel + multiply(pixel.*channel, 255 - colour.a)));
    }
}

/// The first pixel whose centre is at or past `edge`. Neighbouring quads thus neither overlap nor leave a
/// gap.
int firstPixelFrom(double edge, int size) {
    // Edge 2.5 gives pixel 2, whose centre is at 2.5, while 2.6 gives 3. Infinite edges end up at
    // 0 or `size`.
    return static_cast<int>(std::min<double>(std::max(0.0, std::ceil(edge - 0.5)), size));
}

/// Where the level line at `y` enters and leaves a quad.
std::pair<double, double> crossing(const Vertex* quad, double y) {
    constexpr std::pair<int, int> SIDES[] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
    // A line that misses the quad leaves these crossed, which gives `drawQuad` an empty run of
    // pixels.
    double enters = std::numeric_limits<double>::infinity(), leaves = -enters;
    for (const auto& [from, to] : SIDES) {
        const auto [upper, lower] =
            std::minmax(quad[from], quad[to], [](auto& p, auto& q) { return p.y < q.y; });
        // A level side never passes this test, so the division below is never by zero.
        if (y >= upper.y && y < lower.y) {
            const double x = upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
            enters = std::min(enters, x);
            leaves = std::max(leaves, x);
        }
    }
    return {enters, leaves};
}

void drawQuad(Bitmap& target, const Vertex* quad, const Bitmap& source, bool blended) {
    const Vertex &origin = quad[0], &across = quad[1], &down = quad[2], &far = quad[3];
    // Takes (0, 0), (1, 0) and (0, 1) to the first three corners. The fourth is not consulted, so
    // the quad has to be a parallelogram.
    const Matrix unitToTarget{
        across.x - origin.x, across.y - origin.y, down.x - origin.x, down.y - origin.y, origin.x, origin.y};
    const Matrix unitToPage{far.u - origin.u, 0, 0, far.v - origin.v, origin.u, origin.v};
    // From target pixels to the unit square, to fractions of the page, to its pixels.
    const Matrix toSource =
        unitToTarget.inverted().then(unitToPage).then(Matrix::scaling(source.width(), source.height()));

    const auto [top, bottom] = std::minmax({origin.y, across.y, down.y, far.y});
    const int endY = firstPixelFrom(bottom, target.height());
    for (int y = firstPixelFrom(top, target.height()); y < endY; ++y) {
        const auto [left, right] = crossing(quad, y + 0.5);
        const int endX = firstPixelFrom(right, target.width());
        // The first corner's tint stands for the whole quad.
        for (int x = firstPixelFrom(left, target.width()); x < endX; ++x)
            paint(target.at(x, y), sample(source, toSource.apply({x + 0.5, y + 0.5})), origin.tint, blended);
    }
}

} // namespace

Bitmap SoftwareRenderer::drawToBitmap(const DrawList& list) {
    Bitmap target(list.width(), list.height(), list.background());
    // Lasts for this call, so a compressed page is decompressed once however many batches use it.
    std::map<const TexturePage*, Bitmap> decompressed;
    for (const DrawList::Batch& batch : list.batches()) {
        const TexturePage& page = *batch.page;
        if (page.released())
            continue;
        if (page.gpuCopy())
            throw Error("A texture that has moved to the GPU cannot be drawn in software");
        if (page.compressed() && !decompressed.contains(&page))
            decompressed[&page] = decompressDxt(*page.compressed());

        const Bitmap& source = page.bitmap() ? *page.bitmap() : decompressed[&page];
        for (std::size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i)
            drawQuad(target, &list.vertices()[i * DrawList::VERTICES_PER_QUAD], source, batch.blended);
    }
    return target;
}

} // namespace qel
