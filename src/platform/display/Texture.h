#pragma once

#include "platform/render/Quad.h"
#include "platform/render/TexturePage.h"

#include <optional>

namespace qel {

/// A picture that images can show: a whole page or a rectangle of one. It never changes, and needs no host
/// and no GPU to exist. Its sizes are in display units; `scale` is the number of pixels to a unit.
class Texture {
public:
    static std::shared_ptr<Texture> fromPage(std::shared_ptr<TexturePage> page, double scale = 1);
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    static std::shared_ptr<Texture> fromColour(int width, int height, Colour colour);

    /// The part `region` of a page. With a `frame` it is a trimmed picture: its size is the frame's, and the
    /// region's pixels lie at (-frame.x, -frame.y) within it. Both are in units.
    Texture(std::shared_ptr<TexturePage> page, double scale, const Rect& region,
            const std::optional<Rect>& frame = {});

    /// The size of the whole picture, trimmed margins included.
    double width() const { return _width; }
    double height() const { return _height; }

    const std::shared_ptr<TexturePage>& page() const { return _page; }

    /// The quad that stretches the part `shown` of the picture (in fractions of its size) over a rectangle
    /// of the given size at the origin. It has no page when that part holds no pixels.
    Quad quad(double width, double height, const Rect& shown) const;

private:
    std::shared_ptr<TexturePage> _page;
    double _width;
    double _height;
    Rect _stored; ///< Where the pixels lie, in fractions of the picture.
    Rect _source; ///< The same pixels in fractions of the page.
    bool _opaque;
};

using TextureList = std::vector<std::shared_ptr<Texture>>;

} // namespace qel
