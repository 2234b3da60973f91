/*
 * Maps a picture, perhaps a trimmed one, onto the pixels of a page. The constructor turns region
 * and frame into two rectangles of fractions, `_stored` within the picture and `_source` within
 * the page; quad then cuts the wanted part against them, one axis at a time.
 */
#include "platform/display/Texture.h"

#include <algorithm>

namespace qel {
namespace {

/// A stretch along one axis.
struct Span {
    double start;
    double length;

    double fractionAt(double position) const { return (position - start) / length; }
    double at(double fraction) const { return start + fraction * length; }
};

/// The two edges of a quad on one axis.
struct Cut {
    float placeFrom, placeTo, sourceFrom, sourceTo;
};

/// Keeps of the `shown` span of a picture what is `stored`, and finds that on the page and on the plane.
std::optional<Cut> cut(Span shown, Span stored, Span source, double size) {
    // A shown span of negative length mirrors: {1, -1} of a fully stored picture over size 100 is
    // placed from 100 to 0.
    const double from = std::max(std::min(shown.at(0), shown.at(1)), stored.at(0));
    const double to = std::min(std::max(shown.at(0), shown.at(1)), stored.at(1));
    // Also stops a span of no length before the divisions below.
    if (!(from < to))
        return {};
    // Showing {0, 0.5} of a picture stored at {0.25, 0.5}, over size 100, fills 50 to 100 with the
    // first half of the source.
    return Cut{static_cast<float>(shown.fractionAt(from) * size),
               static_cast<float>(shown.fractionAt(to) * size),
               static_cast<float>(source.at(stored.fractionAt(from))),
               static_cast<float>(source.at(stored.fractionAt(to)))};
}

Rect inFractionsOf(const Rect& rect, double width, double height) {
    // A picture without a size has nothing stored, and so gives quads without a page.
    if (width <= 0 || height <= 0)
        return {};
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

} // namespace

std::shared_ptr<Texture> Texture::fromPage(std::shared_ptr<TexturePage> page, double scale) {
    // Worked out before the page is moved away; 200 pixels at scale 2 are 100 units.
    const Rect all{0, 0, page->width() / scale, page->height() / scale};
    return std::make_shared<Texture>(std::move(page), scale, all);
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    return fromPage(std::make_shared<TexturePage>(std::move(bitmap)), scale);
}

std::shared_ptr<Texture> Texture::fromColour(int width, int height, Colour colour) {
    return fromBitmap(Bitmap(width, height, colour));
}

Texture::Texture(std::shared_ptr<TexturePage> page, double scale, const Rect& region,
                 const std::optional<Rect>& frame)
    : _page(std::move(page)), _width(frame ? frame->width : region.width),
      _height(frame ? frame->height : region.height) {
    const Rect pixels{region.x * scale, region.y * scale, region.width * scale, region.height * scale};
    // With a frame at x -2 and 10 wide, a region 6 wide is stored at 0.2 with length 0.6.
    const Point offset = frame ? Point{-frame->x, -frame->y} : Point{};
    _stored = inFractionsOf({offset.x, offset.y, region.width, region.height}, _width, _height);
    _source = inFractionsOf(pixels, _page->width(), _page->height());
    // The region alone decides, for a quad never covers the trimmed margins.
    _opaque = _page->isOpaque(pixels);
}

Quad Texture::quad(double width, double height, const Rect& shown) const {
    const auto x = cut({shown.x, shown.width}, {_stored.x, _stored.width}, {_source.x, _source.width}, width);
    const auto y =
        cut({shown.y, shown.height}, {_stored.y, _stored.height}, {_source.y, _source.height}, height);
    if (!x || !y)
        return {};
    return {.page = _page.get(),
            .place = {x->placeFrom, y->placeFrom, x->placeTo, y->placeTo},
            .source = {x->sourceFrom, y->sourceFrom, x->sourceTo, y->sourceTo},
            .opaque = _opaque};
}

} // namespace qel
