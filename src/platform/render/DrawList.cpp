#include "platform/render/DrawList.h"

#include "platform/render/TexturePage.h"

#include <algorithm>

namespace qel {
namespace {

constexpr std::size_t INITIAL_QUADS = 4096;
constexpr std::size_t INITIAL_BATCHES = 256;

// Drawing opaque quads without blending saves fill but costs up to two draw calls. It is done for a few runs
// of quads in a frame, and only for those that cover this share of the screen.
constexpr int MAX_OPAQUE_SPLITS = 4;
constexpr float MIN_OPAQUE_SHARE = 0.1f;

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
    _quadCount = 0;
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
    const bool opaque = quad.opaque && tint.a == 255;
    const bool blended = quad.blendMode == BlendMode::Normal;
    if (!opaque && _runQuads > 0)
        endOpaqueRun(_batches.back().page.get() != quad.page);
    if (_batches.empty() || _batches.back().page.get() != quad.page ||
        (_batches.back().blended != blended && !(opaque && blended)))
        startBatch(*quad.page, blended);
    if (opaque && _batches.back().blended) {
        ++_runQuads;
        _runArea += static_cast<float>((right - left) * (bottom - top));
    }

    const std::size_t first = _quadCount * VERTICES_PER_QUAD;
    if (first == _vertices.size())
        _vertices.resize(std::max(2 * first, INITIAL_QUADS * VERTICES_PER_QUAD));
    const auto vertex = [tint](Point at, float u, float v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, tint};
    };
    Vertex* vertices = &_vertices[first];
    vertices[0] = vertex(a, quad.source.left, quad.source.top);
    vertices[1] = vertex(b, quad.source.right, quad.source.top);
    vertices[2] = vertex(c, quad.source.left, quad.source.bottom);
    vertices[3] = vertex(d, quad.source.right, quad.source.bottom);
    ++_quadCount;
    ++_batches.back().quadCount;
}

void DrawList::end() {
    endOpaqueRun(true);
}

void DrawList::startBatch(TexturePage& page, bool blended) {
    endOpaqueRun(true);
    _batches.push_back({page.shared_from_this(), blended, _quadCount, 0});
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
            _batches.push_back({batch.page, false, _quadCount - _runQuads, _runQuads});
        }
    }
    _runQuads = 0;
    _runArea = 0;
}

} // namespace qel
