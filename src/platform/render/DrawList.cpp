#include "platform/render/DrawList.h"

#include "platform/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

constexpr std::size_t INITIAL_QUADS = 4096;
constexpr std::size_t INITIAL_BATCHES = 256;

// Drawing opaque quads without blending saves fill but costs up to two draw calls. It is done for a few runs
// of quads in a frame, and only for those that cover this share of the screen.
constexpr int MAX_OPAQUE_SPLITS = 4;
constexpr float MIN_OPAQUE_SHARE = 0.1f;

/// In pixels. Smaller quads cost less to draw than to cut.
constexpr float MIN_PANEL_AREA = 40 * 40;

/// A pixel whose middle is this close to an edge may be drawn or not, by the driver's rounding.
constexpr float EDGE_DOUBT = 1.f / 128;

/// The corner of an upright quad, which reaches from `first` to `last`, once it is cut to `box`.
DrawList::Vertex cutCorner(DrawList::Vertex corner, const DrawList::Vertex& first,
                           const DrawList::Vertex& last, const PixelBox& box) {
    corner.x = std::clamp<float>(corner.x, box.left, box.right);
    corner.y = std::clamp<float>(corner.y, box.top, box.bottom);
    corner.u = std::lerp(first.u, last.u, (corner.x - first.x) / (last.x - first.x));
    corner.v = std::lerp(first.v, last.v, (corner.y - first.y) / (last.y - first.y));
    return corner;
}

Colour faded(Colour tint, float alpha) {
    const auto fade = [alpha](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * alpha + 0.5f);
    };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(tint.a)};
}

} // namespace

void DrawList::begin(int width, int height, Colour background) {
    _width = width;
    _height = height;
    _background = background;
    _entries.clear();
    _entries.reserve(INITIAL_QUADS);
    _added.clear();
    _added.reserve(INITIAL_QUADS * VERTICES_PER_QUAD);
    _occlusion.clear();
    _vertices.clear();
    _vertices.reserve(INITIAL_QUADS * VERTICES_PER_QUAD);
    _runQuads = 0;
    _runArea = 0;
    _splitsLeft = MAX_OPAQUE_SPLITS;
    _batches.clear();
    _batches.reserve(INITIAL_BATCHES);
}

void DrawList::add(const Quad& quad, const Matrix& transform, float alpha) {
    if (quad.page->released())
        return;

    // Each corner is mapped on its own, so that quads which share an edge share it exactly.
    const Quad::Edges& place = quad.place;
    const Point corners[VERTICES_PER_QUAD] = {
        transform.apply({place.left, place.top}), transform.apply({place.right, place.top}),
        transform.apply({place.left, place.bottom}), transform.apply({place.right, place.bottom})};
    const auto [a, b, c, d] = corners;
    const double left = std::max(std::min(std::min(a.x, b.x), std::min(c.x, d.x)), 0.0);
    const double top = std::max(std::min(std::min(a.y, b.y), std::min(c.y, d.y)), 0.0);
    const double right = std::min<double>(std::max(std::max(a.x, b.x), std::max(c.x, d.x)), _width);
    const double bottom = std::min<double>(std::max(std::max(a.y, b.y), std::max(c.y, d.y)), _height);
    if (!(left < right && top < bottom)) // Also drops a transform that is not a number.
        return;

    const Colour tint = alpha < 1 ? faded(quad.tint, alpha) : quad.tint;
    const auto vertex = [tint](Point at, float u, float v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, tint};
    };
    const Quad::Edges& source = quad.source;
    const auto area = static_cast<float>((right - left) * (bottom - top));
    const Corners added = {vertex(a, source.left, source.top), vertex(b, source.right, source.top),
                           vertex(c, source.left, source.bottom), vertex(d, source.right, source.bottom)};
    _added.insert(_added.end(), added.begin(), added.end());
    const Entry& entry = _entries.emplace_back(
        Entry{.page = quad.page,
              .area = area,
              .opaque = quad.opaque && tint.a == 255,
              .blended = quad.blendMode == BlendMode::Normal,
              .isPanel = area >= MIN_PANEL_AREA && transform.b == 0 && transform.c == 0});
    if (entry.isPanel && (entry.opaque || !entry.blended))
        _occlusion.cover(pixelsOf(added, -EDGE_DOUBT), _entries.size() - 1);
}

void DrawList::end() {
    // When no quad hides another, each goes in whole and in its place, so the corners as added are the list's
    // as they stand, and only the batches are left to find.
    const bool inPlace = _occlusion.empty();
    if (inPlace)
        _vertices.swap(_added);
    const std::vector<Vertex>& added = inPlace ? _vertices : _added;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        const auto first = added.begin() + static_cast<std::ptrdiff_t>(index * VERTICES_PER_QUAD);
        if (!entry.isPanel) {
            batch(entry, entry.area);
            if (!inPlace)
                _vertices.insert(_vertices.end(), first, first + VERTICES_PER_QUAD);
            continue;
        }
        Corners whole;
        std::copy_n(first, VERTICES_PER_QUAD, whole.begin());
        const PixelBox wholeBox = pixelsOf(whole, EDGE_DOUBT);
        for (const PixelBox& part : _occlusion.visibleParts(wholeBox, index)) {
            batch(entry, static_cast<float>((part.right - part.left) * (part.bottom - part.top)));
            if (inPlace)
                continue; // Then the part is the whole quad.
            Corners corners = whole;
            if (part != wholeBox) {
                for (Vertex& corner : corners)
                    corner = cutCorner(corner, whole.front(), whole.back(), part);
            }
            _vertices.insert(_vertices.end(), corners.begin(), corners.end());
        }
    }
    _entries.clear();
    _added.clear();
    endOpaqueRun(true);
}

PixelBox DrawList::pixelsOf(const Corners& corners, float slack) const {
    const auto [left, right] = std::minmax(corners.front().x, corners.back().x);
    const auto [top, bottom] = std::minmax(corners.front().y, corners.back().y);
    const auto edge = [](float place, int limit) {
        return static_cast<int>(std::lround(std::clamp<float>(place, 0, limit)));
    };
    return {edge(left - slack, _width), edge(top - slack, _height), edge(right + slack, _width),
            edge(bottom + slack, _height)};
}

void DrawList::batch(const Entry& entry, float area) {
    if (!entry.opaque && _runQuads > 0)
        endOpaqueRun(_batches.back().page.get() != entry.page);
    if (_batches.empty() || _batches.back().page.get() != entry.page ||
        (_batches.back().blended != entry.blended && !(entry.opaque && entry.blended)))
        startBatch(*entry.page, entry.blended);
    if (entry.opaque && _batches.back().blended) {
        ++_runQuads;
        _runArea += area;
    }
    ++_batches.back().quadCount;
}

void DrawList::startBatch(TexturePage& page, bool blended) {
    endOpaqueRun(true);
    const std::size_t firstQuad =
        _batches.empty() ? 0 : _batches.back().firstQuad + _batches.back().quadCount;
    _batches.push_back({page.shared_from_this(), blended, firstQuad, 0});
}

void DrawList::endOpaqueRun(bool batchEnds) {
    if (_runQuads == 0)
        return;
    Batch& batch = _batches.back();
    const bool wholeBatch = _runQuads == batch.quadCount;
    if (wholeBatch && batchEnds) {
        batch.blended = false;
    } else if (_splitsLeft > 0 && _runArea >= MIN_OPAQUE_SHARE * static_cast<float>(_width * _height)) {
        --_splitsLeft;
        if (wholeBatch) {
            batch.blended = false;
        } else {
            batch.quadCount -= _runQuads;
            _batches.push_back({batch.page, false, batch.firstQuad + batch.quadCount, _runQuads});
        }
    }
    _runQuads = 0;
    _runArea = 0;
}

} // namespace qel
