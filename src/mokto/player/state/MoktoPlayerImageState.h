#pragma once

#include "mokto/data/MoktoLayer.h"
#include "mokto/player/state/MoktoPooledState.h"

#include <functional>

namespace qel {

struct Touch;

/// The state of a referencable image.
struct MoktoPlayerImageState final : MoktoPooledState<MoktoPlayerImageState> {
    static constexpr int TYPE = MoktoLayer::IMAGE;

    /// For the player's owner to keep with the instance; the player itself reads neither.
    bool touchable = false;
    std::function<void(const Touch&)> onTouch;

    MoktoPlayerImageState() = default;

private:
    friend MoktoPooledState;

    void reset() {
        resetSettings();
        touchable = false;
        onTouch = nullptr;
    }
};

} // namespace qel
