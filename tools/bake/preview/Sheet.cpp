/*
 * Lays pictures out on one display sprite and draws that sprite to a PNG only in `write`. `add`
 * works at a cursor, `_x` and `_y`, while `_bottom` keeps the lowest edge so far, so that `newRow`
 * can drop below the tallest picture of a row.
 */
#include "bake/preview/Sheet.h"

#include "bake/core/Workspace.h"
#include "bake/pictures/Raster.h"
#include "platform/display/Image.h"
#include "platform/image/Png.h"

#include <algorithm>

namespace qel::bake {
namespace {

constexpr int GAP = 4;
constexpr int CAPTION_HEIGHT = 20;

} // namespace

void Sheet::place(Bitmap picture, int x, int y) {
    const auto image = std::make_shared<Image>(Texture::fromBitmap(std::move(picture)));
    image->setPosition(x, y);
    _contents.addChild(image);
}

void Sheet::add(Bitmap picture, const std::string& caption) {
    const int width = picture.width();
    // Pictures 400 wide land at 0, 404 and 808; a fourth would reach 1612, past 1560, and wraps.
    // One wider than the sheet still gets a row, and sticks out.
    if (_x + width > WIDTH)
        newRow();
    // Size is read before the picture is moved away below.
    _bottom = std::max(_bottom, _y + CAPTION_HEIGHT + picture.height() + GAP);
    const std::string text = "<text x='2' y='15' font-family='Quicksand' font-weight='bold' font-size='14' "
                             "fill='#fff3d6'><![CDATA[" +
                             caption + "]]></text>";
    place(rasterise(text, 1, {0, 0, width, CAPTION_HEIGHT}), _x, _y);
    place(std::move(picture), _x, _y + CAPTION_HEIGHT);
    _x += width + GAP;
}

void Sheet::newRow() {
    _x = 0;
    _y = _bottom;
}

void Sheet::write(const std::filesystem::path& file) const {
    const Rect all = _contents.bounds({});
    writeWhole(file,
               encodePng(photograph(_contents, {0, 0, all.right(), all.bottom()}, 1, Colour::rgb(0x1D1530))));
}

Rect shownBounds(const Sprite& graphic, const Rect& box) {
    Rect all = box;
    for (const auto& image : graphic.children()) {
        const Rect one = image->bounds(image->localToParent());
        // Hidden or empty images must not stretch the box. A box {0, 0, 10, 10} and an image {-5,
        // 2, 8, 20} give {-5, 0, 15, 22}.
        if (!image->visible() || one.width <= 0)
            continue;
        if (all.width <= 0)
            all = one;
        const double left = std::min(all.x, one.x), top = std::min(all.y, one.y);
        all = {left, top, std::max(all.right(), one.right()) - left,
               std::max(all.bottom(), one.bottom()) - top};
    }
    return all;
}

Bitmap photograph(const DisplayObject& subject, const Rect& area, double zoom, Colour backdrop) {
    // Rounds down, but to no less than one pixel: 10.9 units at zoom 2 give 21.
    const auto pixels = [&](double length) { return std::max(1, static_cast<int>(length * zoom)); };
    return subject.drawToBitmap(pixels(area.width), pixels(area.height),
                                Matrix::translation(-area.x, -area.y).then(Matrix::scaling(zoom, zoom)),
                                backdrop);
}

} // namespace qel::bake
