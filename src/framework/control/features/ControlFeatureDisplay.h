#pragma once

namespace qel {

/// The frames of a glyph clip (`ControlConstants`) that show one feature's key or button.
struct ControlFeatureDisplay {
    int keyboard = 0;
    int plain = 0;
    int xbox = 0;
};

} // namespace qel
