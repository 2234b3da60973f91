#pragma once

#include "platform/host/PadLayout.h"

#include <SDL.h>

#include <optional>

namespace qel {

/// The virtual key code of a key, or 0 if it has none.
int keyCodeOf(const SDL_Keysym& key);

struct PadReading {
    PadInput input;
    /// A stick's y axis has down positive; a trigger reads as a button.
    double value;
};

/// Nothing for a control beyond the standard ones.
std::optional<PadReading> readingOf(const SDL_ControllerButtonEvent& event);
std::optional<PadReading> readingOf(const SDL_ControllerAxisEvent& event);

} // namespace qel
