#pragma once

#include "mokto/data/MoktoLayer.h"

#include <vector>

namespace qel {

/// What one frame of a timeline shows.
struct MoktoFrame final {
    /// From back to front.
    std::vector<MoktoLayer> layers;
    int layersNum = 0;

    bool operator==(const MoktoFrame&) const = default;
};

} // namespace qel
