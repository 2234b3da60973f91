#pragma once

#include "platform/display/Sprite.h"

#include <filesystem>

namespace qel::bake {

/// A contact sheet: captioned pictures in rows, left to right, wrapping at the sheet's width.
class Sheet {
public:
    static constexpr int WIDTH = 1560;
    /// A dim room's wall, which is what most things are seen against.
    static constexpr Colour BACKDROP = Colour::rgb(0x4A4468);

    void add(Bitmap picture, const std::string& caption);
    void newRow();
    void write(const std::filesystem::path& file) const;

private:
    void place(Bitmap picture, int x, int y);

    Sprite _contents;
    int _x = 0;
    int _y = 0;
    int _bottom = 0;
};

/// The box round the images that a player's picture shows now, grown to hold `box` too if that has a size.
Rect shownBounds(const Sprite& graphic, const Rect& box = {});

/// The part `area` of a display object, at `zoom` pixels to a unit.
Bitmap photograph(const DisplayObject& subject, const Rect& area, double zoom,
                  Colour backdrop = Sheet::BACKDROP);

} // namespace qel::bake
