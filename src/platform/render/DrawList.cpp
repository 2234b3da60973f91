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

/// Whether the corners make an upright rectangle, in the order top left, top right, bottom left, bottom
/// right, whichever way it is flipped.
bool isUpright(const DrawList::Vertex* corners) {
    return corners[0].y == corners[1].y && corners[0].x == corners[2].x && corners[3].y == corners[2].y &&
           corners[3].x == corners[1].x;
}

/// Width times height, which is the area of an upright quad.
float cornerArea(const DrawList::Vertex* corners) {
    return std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y));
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
    _batches.reserve(INITIAL_BATCHES);
    restartBatches();
}

// Inline, for the quads that are batched as they are added.
inline void DrawList::batch(const Entry& entry, float area, float cornerArea, bool upright) {
    if (!entry.opaque && _runQuads > 0)
        endOpaqueRun(_batches.back().page.get() != entry.page);
    if (_batches.empty() || _batches.back().page.get() != entry.page ||
        (_batches.back().blended != entry.blended && !(entry.opaque && entry.blended)))
        startBatch(*entry.page, entry.blended);
    Batch& last = _batches.back();
    if (entry.opaque && last.blended)
        addToRun(area, cornerArea, upright);
    ++last.quadCount;
    last.upright = last.upright && upright;
    last.area += cornerArea;
}

void DrawList::add(const Quad& quad, const Matrix& transform, float alpha) {
    if (quad.page->released())
        return;

    // Each corner is mapped on its own, so that quads which share an edge share it exactly. An upright
    // transform, as most are, maps each edge alone, to where the whole matrix would take it.
    const Colour tint = alpha < 1 ? faded(quad.tint, alpha) : quad.tint;
    const Quad::Edges& place = quad.place;
    const Quad::Edges& source = quad.source;
    Corners corners;
    double left, top, right, bottom;
    bool upright;
    if (transform.b == 0 && transform.c == 0) {
        const double x0 = transform.a * place.left + transform.tx,
                     x1 = transform.a * place.right + transform.tx;
        const double y0 = transform.d * place.top + transform.ty,
                     y1 = transform.d * place.bottom + transform.ty;
        const auto fx0 = static_cast<float>(x0), fx1 = static_cast<float>(x1);
        const auto fy0 = static_cast<float>(y0), fy1 = static_cast<float>(y1);
        corners[0] = {fx0, fy0, source.left, source.top, tint};
        corners[1] = {fx1, fy0, source.right, source.top, tint};
        corners[2] = {fx0, fy1, source.left, source.bottom, tint};
        corners[3] = {fx1, fy1, source.right, source.bottom, tint};
        left = std::max(std::min(x0, x1), 0.0);
        top = std::max(std::min(y0, y1), 0.0);
        right = std::min<double>(std::max(x0, x1), _width);
        bottom = std::min<double>(std::max(y0, y1), _height);
        upright = true;
    } else {
        const Point a = transform.apply({place.left, place.top}),
                    b = transform.apply({place.right, place.top});
        const Point c = transform.apply({place.left, place.bottom}),
                    d = transform.apply({place.right, place.bottom});
        const auto vertex = [tint](Point at, float u, float v) {
            return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, tint};
        };
        corners[0] = vertex(a, source.left, source.top);
        corners[1] = vertex(b, source.right, source.top);
        corners[2] = vertex(c, source.left, source.bottom);
        corners[3] = vertex(d, source.right, source.bottom);
        left = std::max(std::min(std::min(a.x, b.x), std::min(c.x, d.x)), 0.0);
        top = std::max(std::min(std::min(a.y, b.y), std::min(c.y, d.y)), 0.0);
        right = std::min<double>(std::max(std::max(a.x, b.x), std::max(c.x, d.x)), _width);
        bottom = std::min<double>(std::max(std::max(a.y, b.y), std::max(c.y, d.y)), _height);
        upright = isUpright(corners.data()); // A turn may still leave the corners in line.
    }
    if (!(left < right && top < bottom)) // Also drops a transform that is not a number.
        return;

    _added.insert(_added.end(), corners.begin(), corners.end());

    const auto area = static_cast<float>((right - left) * (bottom - top));
    const Entry& entry = _entries.emplace_back(
        Entry{.page = quad.page,
              .area = area,
              .opaque = quad.opaque && tint.a == 255,
              .blended = quad.blendMode == BlendMode::Normal,
              .isPanel = area >= MIN_PANEL_AREA && transform.b == 0 && transform.c == 0});
    if (entry.isPanel && (entry.opaque || !entry.blended))
        _occlusion.cover(pixelsOf(corners.data(), -EDGE_DOUBT), _entries.size() - 1);

    // Until a quad can hide others, each goes in whole and in its place, and is batched as it comes.
    if (_occlusion.empty())
        batch(entry, entry.isPanel ? static_cast<float>(pixelsOf(corners.data(), EDGE_DOUBT).area()) : area,
              cornerArea(corners.data()), upright);
}

void DrawList::end() {
    if (_occlusion.empty()) {
        // The corners as added are the list's as they stand.
        _vertices.swap(_added);
    } else {
        restartBatches();
        for (std::size_t index = 0; index < _entries.size(); ++index)
            place(_entries[index], index);
    }
    _entries.clear();
    _added.clear();
    endOpaqueRun(true);
}

void DrawList::place(const Entry& entry, std::size_t index) {
    const auto added = std::span(_added).subspan(index * VERTICES_PER_QUAD, VERTICES_PER_QUAD);
    if (!entry.isPanel) {
        batch(entry, entry.area, cornerArea(added.data()), isUpright(added.data()));
        _vertices.insert(_vertices.end(), added.begin(), added.end());
        return;
    }
    Corners whole;
    std::ranges::copy(added, whole.begin());
    const PixelBox wholeBox = pixelsOf(whole.data(), EDGE_DOUBT);
    for (const PixelBox& part : _occlusion.visibleParts(wholeBox, index)) {
        Corners corners = whole;
        if (part != wholeBox) {
            for (Vertex& corner : corners)
                corner = cutCorner(corner, whole.front(), whole.back(), part);
        }
        batch(entry, static_cast<float>(part.area()), cornerArea(corners.data()), isUpright(corners.data()));
        _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    }
}

void DrawList::restartBatches() {
    _batches.clear();
    _runQuads = 0;
    _runArea = 0;
    _splitsLeft = MAX_OPAQUE_SPLITS;
}

PixelBox DrawList::pixelsOf(const Vertex* corners, float slack) const {
    const auto [left, right] = std::minmax(corners[0].x, corners[VERTICES_PER_QUAD - 1].x);
    const auto [top, bottom] = std::minmax(corners[0].y, corners[VERTICES_PER_QUAD - 1].y);
    const auto edge = [](float place, int limit) {
        return static_cast<int>(std::lround(std::clamp<float>(place, 0, limit)));
    };
    return {edge(left - slack, _width), edge(top - slack, _height), edge(right + slack, _width),
            edge(bottom + slack, _height)};
}

void DrawList::addToRun(float area, float cornerArea, bool upright) {
    if (_runQuads == 0)
        _beforeRun = {_batches.back().upright, _batches.back().area}, _run = {};
    ++_runQuads;
    _runArea += area;
    _run.upright = _run.upright && upright;
    _run.area += cornerArea;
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
            batch.upright = _beforeRun.upright;
            batch.area = _beforeRun.area;
            _batches.push_back(
                {batch.page, false, batch.firstQuad + batch.quadCount, _runQuads, _run.upright, _run.area});
        }
    }
    _runQuads = 0;
    _runArea = 0;
}

} // namespace qel
