// Encoded here because general encoders fit colour and alpha apart. Premultiplied pictures then get specks
// along their edges, and rims and bands where they fade.

#include "platform/image/DxtBlock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace qel {
namespace {

using namespace dxt;

using Rgb = std::array<int, 3>;
using Indices = std::array<int, PIXELS>;

/// Any colour left in a clear pixel is light added to whatever lies behind, so its error counts for more.
constexpr int CLEAR_WEIGHT = 12;
constexpr int NEAR_ENOUGH_ALPHA = 16;
constexpr int MOST_REFINEMENTS = 4;

/// Colours closer than this are told apart better by the middle of a palette than by its coarse ends.
constexpr float SMOOTH_SPREAD = 24;

/// Each entry's share of the first end, in thirds.
constexpr int FIRST_SHARE[4] = {3, 0, 2, 1};

struct ColourFit {
    Rgb first{}, second{}; ///< In `CHANNEL_BITS`.
    std::array<Rgb, 4> palette{};
    Indices indices{};
    int error = INT_MAX;
};

/// Finds the end colours of one block by turns: the best ends for the indices, then the best indices for
/// those ends.
class ColourFitter {
public:
    explicit ColourFitter(const Block& block) {
        for (int i = 0; i < PIXELS; ++i) {
            _colours[i] = {block[i].r, block[i].g, block[i].b};
            _weights[i] = block[i].a == 0 ? CLEAR_WEIGHT : 1;
        }
    }

    ColourFit best() const {
        const auto places = placesOnMainAxis();
        const auto [low, high] = std::ranges::minmax(places);
        ColourFit best;
        const auto startFrom = [&](std::initializer_list<int> entries) {
            Indices indices;
            const float scale = high > low ? static_cast<float>(entries.size() - 1) / (high - low) : 0;
            for (int i = 0; i < PIXELS; ++i)
                indices[i] = entries.begin()[static_cast<int>((places[i] - low) * scale + 0.5f)];
            if (const ColourFit fit = refined(indices); fit.error < best.error)
                best = fit;
        };
        if (high - low < SMOOTH_SPREAD)
            startFrom({2});
        if (high > low) {
            startFrom({0, 2, 3, 1});
            startFrom({0, 2, 3});
            startFrom({2, 3, 1});
        }
        return best;
    }

private:
    /// Where each colour lies along the line on which they differ most.
    std::array<float, PIXELS> placesOnMainAxis() const {
        Rgb sum{};
        for (const Rgb& colour : _colours)
            for (int c = 0; c < 3; ++c)
                sum[c] += colour[c];
        std::array<Rgb, 3> covariance{};
        for (int c = 0; c < 3; ++c) {
            for (int d = 0; d < 3; ++d) {
                covariance[c][d] = -sum[c] * sum[d];
                for (const Rgb& colour : _colours)
                    covariance[c][d] += PIXELS * colour[c] * colour[d];
            }
        }

        using Axis = std::array<float, 3>;
        const auto dot = [](const Axis& a, const Rgb& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        Axis axis{};
        axis[std::ranges::max({0, 1, 2}, {}, [&](int c) { return covariance[c][c]; })] = 1;
        for (int round = 0; round < 3; ++round) {
            const Axis next{dot(axis, covariance[0]), dot(axis, covariance[1]), dot(axis, covariance[2])};
            const float length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
            if (length > 0)
                axis = {next[0] / length, next[1] / length, next[2] / length};
        }
        std::array<float, PIXELS> places;
        for (int i = 0; i < PIXELS; ++i)
            places[i] = dot(axis, _colours[i]);
        return places;
    }

    ColourFit refined(Indices indices) const {
        ColourFit fit;
        for (int round = 0; round < MOST_REFINEMENTS; ++round) {
            for (int channel = 0; channel < 3; ++channel)
                fitEnds(channel, indices, fit);
            chooseIndices(fit);
            if (fit.indices == indices)
                break;
            indices = fit.indices;
        }
        return fit;
    }

    /// Least squares, and then the best of the storable values round its answer.
    void fitEnds(int channel, const Indices& indices, ColourFit& fit) const {
        int counts[4] = {}, sums[4] = {};
        for (int i = 0; i < PIXELS; ++i) {
            counts[indices[i]] += _weights[i];
            sums[indices[i]] += _weights[i] * _colours[i][channel];
        }
        double aa = 0, ab = 0, bb = 0, ax = 0, bx = 0;
        for (int entry = 0; entry < 4; ++entry) {
            const int a = FIRST_SHARE[entry], b = 3 - a;
            aa += counts[entry] * a * a, ab += counts[entry] * a * b, bb += counts[entry] * b * b;
            ax += 3 * a * sums[entry], bx += 3 * b * sums[entry];
        }
        const double determinant = aa * bb - ab * ab, mean = (ax + bx) / (aa + 2 * ab + bb);
        const int bits = CHANNEL_BITS[channel], top = (1 << bits) - 1;
        const auto stored = [top](double value) {
            return static_cast<int>(std::clamp(value, 0.0, 255.0) * top / 255 + 0.5);
        };
        const int first = stored(determinant > 0 ? (ax * bb - bx * ab) / determinant : mean);
        const int second = stored(determinant > 0 ? (bx * aa - ax * ab) / determinant : mean);

        int least = INT_MAX;
        for (int from = std::max(first - 1, 0); from <= std::min(first + 1, top); ++from) {
            for (int to = std::max(second - 1, 0); to <= std::min(second + 1, top); ++to) {
                const auto values = channelPalette(widened(from, bits), widened(to, bits));
                int error = 0; // Less a constant.
                for (int entry = 0; entry < 4; ++entry)
                    error += values[entry] * (counts[entry] * values[entry] - 2 * sums[entry]);
                if (error >= least)
                    continue;
                least = error, fit.first[channel] = from, fit.second[channel] = to;
                for (int entry = 0; entry < 4; ++entry)
                    fit.palette[entry][channel] = values[entry];
            }
        }
    }

    void chooseIndices(ColourFit& fit) const {
        fit.error = 0;
        for (int i = 0; i < PIXELS; ++i) {
            int least = INT_MAX; // The error above the entry's number.
            for (int entry = 0; entry < 4; ++entry) {
                const int r = _colours[i][0] - fit.palette[entry][0],
                          g = _colours[i][1] - fit.palette[entry][1],
                          b = _colours[i][2] - fit.palette[entry][2];
                least = std::min(least, (r * r + g * g + b * b) << 2 | entry);
            }
            fit.indices[i] = least & 3;
            fit.error += _weights[i] * (least >> 2);
        }
    }

    std::array<Rgb, PIXELS> _colours;
    std::array<int, PIXELS> _weights;
};

std::uint64_t encodeColours(const ColourFit& fit) {
    const auto packed = [](const Rgb& end) { return std::uint64_t(end[0] << 11 | end[1] << 5 | end[2]); };
    const std::uint64_t first = packed(fit.first), second = packed(fit.second);

    // Only falling ends mean four colours in both formats. Swapping them swaps the entries in pairs.
    std::uint64_t half = std::max(first, second) | std::min(first, second) << 16;
    for (int i = 0; i < PIXELS && first != second; ++i)
        half |= std::uint64_t(fit.indices[i] ^ (first < second)) << (32 + 2 * i);
    return half;
}

/// A pixel that came out too bright is made that much more opaque, and one too dark less so. What lies behind
/// then makes up for the error, and wholly so where white overlaps white.
std::array<int, PIXELS> alphasToMatch(const Block& block, const ColourFit& fit) {
    std::array<int, PIXELS> alphas;
    for (int i = 0; i < PIXELS; ++i) {
        const Colour pixel = block[i];
        const Rgb& shown = fit.palette[fit.indices[i]];
        const int excess = (shown[0] + shown[1] + shown[2] - pixel.r - pixel.g - pixel.b) / 3;
        alphas[i] = pixel.a == 0 || pixel.a == 255 ? pixel.a : std::clamp(pixel.a + excess, 0, 255);
    }
    return alphas;
}

std::uint64_t encodeAlphas(const std::array<int, PIXELS>& alphas) {
    const auto [low, high] = std::ranges::minmax(alphas);
    // Six steps need reach only those that 0 and 255 do not serve.
    const auto sixSteps = [&](int margin) {
        std::pair ends(255, 0);
        for (const int alpha : alphas) {
            if (alpha > margin && alpha < 255 - margin)
                ends = {std::min(ends.first, alpha), std::max(ends.second, alpha)};
        }
        return ends;
    };

    std::uint64_t best = 0;
    int leastError = INT_MAX;
    for (const auto& [first, second] : {std::pair(high, low), sixSteps(0), sixSteps(NEAR_ENOUGH_ALPHA)}) {
        const auto palette = alphaPalette(first, second);
        std::uint64_t half = first | second << 8;
        int error = 0;
        for (int i = 0; i < PIXELS; ++i) {
            int least = INT_MAX; // The error above the entry's number.
            for (int entry = 0; entry < 8; ++entry)
                least = std::min(least, std::abs(palette[entry] - alphas[i]) << 3 | entry);
            half |= std::uint64_t(least & 7) << (16 + 3 * i);
            error += (least >> 3) * (least >> 3);
        }
        if (error < leastError)
            leastError = error, best = half;
        if (error == 0)
            break;
    }
    return best;
}

/// A block that hangs over the picture's edge repeats the last pixels.
Block blockAt(const Bitmap& bitmap, int left, int top) {
    Block block;
    for (int i = 0; i < PIXELS; ++i)
        block[i] = bitmap.at(std::min(left + i % DXT_BLOCK_SIDE, bitmap.width() - 1),
                             std::min(top + i / DXT_BLOCK_SIDE, bitmap.height() - 1));
    return block;
}

} // namespace

DxtImage compressDxt(const Bitmap& bitmap, DxtFormat format) {
    return {bitmap.width(), bitmap.height(), format, compressDxtRows(bitmap, 0, bitmap.height(), format)};
}

Bytes compressDxtRows(const Bitmap& bitmap, int top, int bottom, DxtFormat format) {
    bottom = std::min(bottom, bitmap.height());
    Bytes blocks(dxtByteCount(bitmap.width(), std::max(0, bottom - top), format));
    auto put = [out = blocks.data()](std::uint64_t half) mutable {
        for (int i = 0; i < HALF_BYTES; ++i)
            *out++ = static_cast<std::uint8_t>(half >> 8 * i);
    };

    std::optional<Block> previous;
    std::uint64_t alphas = 0, colours = 0;
    for (int y = top; y < bottom; y += DXT_BLOCK_SIDE) {
        for (int x = 0; x < bitmap.width(); x += DXT_BLOCK_SIDE) {
            // Empty space and flat fills repeat one block.
            if (const Block block = blockAt(bitmap, x, y); block != previous) {
                const ColourFit fit = ColourFitter(block).best();
                colours = encodeColours(fit);
                alphas = encodeAlphas(alphasToMatch(block, fit));
                previous = block;
            }
            if (format == DxtFormat::Dxt5)
                put(alphas);
            put(colours);
        }
    }
    return blocks;
}

} // namespace qel
