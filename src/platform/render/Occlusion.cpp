/*
 * Collects the boxes of opaque quads and cuts out of a given box whatever later quads hide. Covers
 * arrive by rising quad number, so `visibleParts` walks them from the back and stops at the first
 * that is not later than the quad asked about.
 */
#include "platform/render/Occlusion.h"

namespace qel {
namespace {

constexpr std::size_t INITIAL_BOXES = 256;

} // namespace

Occlusion::Occlusion() {
    _covers.reserve(INITIAL_BOXES);
    _parts.reserve(INITIAL_BOXES);
    _nextParts.reserve(INITIAL_BOXES);
}

void Occlusion::cover(const PixelBox& box, std::size_t quad) {
    if (box.empty())
        return;
    // A row of tiles becomes one cover, which hides only what is behind the first of them.
    PixelBox* last = _covers.empty() ? nullptr : &_covers.back().box;
    // Tiles 5 and 6 merged count as 5, so quad 5 is not cut by tile 6.
    if (last && last->right == box.left && last->top == box.top && last->bottom == box.bottom)
        last->right = box.right;
    else
        _covers.push_back({box, quad});
}

std::span<const PixelBox> Occlusion::visibleParts(const PixelBox& box, std::size_t quad) {
    _parts.assign(1, box);
    for (auto cover = _covers.rbegin(); cover != _covers.rend() && cover->quad > quad; ++cover) {
        if (box.within(cover->box).empty())
            continue;
        _nextParts.clear();
        for (const PixelBox& part : _parts) {
            const PixelBox hidden = part.within(cover->box);
            if (hidden.empty()) {
                _nextParts.push_back(part);
                continue;
            }
            // Above, left, right and below: a 10 by 10 part with (2, 3, 6, 7) hidden leaves 30 + 8
            // + 16 + 30 = 84 pixels.
            for (const PixelBox& rest : {PixelBox{part.left, part.top, part.right, hidden.top},
                                         PixelBox{part.left, hidden.top, hidden.left, hidden.bottom},
                                         PixelBox{hidden.right, hidden.top, part.right, hidden.bottom},
                                         PixelBox{part.left, hidden.bottom, part.right, part.bottom}}) {
                if (!rest.empty())
                    _nextParts.push_back(rest);
            }
        }
        _parts.swap(_nextParts);
    }
    return _parts;
}

} // namespace qel
