#pragma once

#include "mokto/data/MoktoLayer.h"
#include "mokto/player/state/MoktoPooledState.h"

namespace qel {

/// The state of a referencable image.
struct MoktoPlayerImageState final : MoktoPooledState<MoktoPlayerImageState> {
    static constexpr int TYPE = MoktoLayer::IMAGE;

    MoktoPlayerImageState() = default;
};

} // namespace qel
