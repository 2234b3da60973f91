#pragma once

#include "mokto/data/MoktoLayer.h"

namespace qel {

/// The three looks of a button, each drawn as one image.
struct MoktoButton final {
    MoktoLayer upFrameLayer;
    MoktoLayer overFrameLayer;
    MoktoLayer downFrameLayer;

    bool operator==(const MoktoButton&) const = default;
};

} // namespace qel
