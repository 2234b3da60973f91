#pragma once

#include "platform/render/PixelBox.h"

#include <span>
#include <vector>

namespace qel {

/// The parts of the screen that opaque quads cover, so that what lies behind them need not be drawn. Quads
/// are known by their numbers in drawing order. It keeps its memory from frame to frame.
class Occlusion {
public:
    Occlusion();

    void clear() { _covers.clear(); }
    /// Whether nothing is covered, so that every box is visible whole.
    bool empty() const { return _covers.empty(); }

    /// In rising order of `quad`.
    void cover(const PixelBox& box, std::size_t quad);

    /// What later quads leave of `box`, in pieces that do not overlap. Lasts until the next call.
    std::span<const PixelBox> visibleParts(const PixelBox& box, std::size_t quad);

private:
    struct Cover {
        PixelBox box;
        std::size_t quad;
    };

    std::vector<Cover> _covers;
    std::vector<PixelBox> _parts, _nextParts;
};

} // namespace qel
