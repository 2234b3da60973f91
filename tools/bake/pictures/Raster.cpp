/*
 * Wraps SVG fragments in a document, then has librsvg measure them or paint them through Cairo
 * into a Bitmap. Both ways go through open(), so line joins, caps and folded opacity are the same
 * for a measured box and a painted picture. tightInkBounds() combines them: it measures, paints
 * that area coarsely and trims the box by the pixels it finds. A failure reported by librsvg ends
 * in fail(), which throws an Error.
 */
#include "bake/pictures/Raster.h"

#include "bake/pictures/Opacity.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qel::bake {
namespace {

// Holds for each side alone, so the largest bitmap is 12000 by 12000 pixels: 576 million bytes at
// four a pixel.
constexpr int LARGEST_SIDE = 12000;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error. The message is copied first, as clearing the error frees its text.
[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "unknown fault";
    g_clear_error(&error);
    throw Error("cannot draw: " + message);
}

Handle open(const std::string& fragments, int width, int height, const std::string& transform) {
    const std::string svg = foldOpacity(concat(
        "<svg xmlns='http://www.w3.org/2000/svg' width='", width, "' height='", height,
        "' stroke-linejoin='round' stroke-linecap='round' text-rendering='geometricPrecision'><g transform='",
        transform, "'>", fragments, "</g></svg>"));
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error), g_object_unref);
    if (!handle)
        fail(error);
    return handle;
}

// The document and the viewport are both 100 by 100 and the scale is 1, so the answer is in the
// fragments' own units. The null ID asks for the whole document.
std::pair<Rect, Rect> inkAndShapeBounds(const std::string& fragments) {
    const RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(open(fragments, 100, 100, "scale(1)").get(), nullptr, &viewport,
                                            &ink, &logical, &error))
        fail(error);
    return {{ink.x, ink.y, ink.width, ink.height}, {logical.x, logical.y, logical.width, logical.height}};
}

} // namespace

bool hasFont(const std::string& family) {
    return pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str()) != nullptr;
}

Rect inkBounds(const std::string& fragments) {
    return inkAndShapeBounds(fragments).first;
}

Rect tightInkBounds(const std::string& fragments) {
    // Coarse pixels are enough to find what the origin added: the answer is never cut closer than the exact
    // box, only shrunk to a pixel or two round what is painted.
    constexpr double MOST_PIXELS_ALONG = 512, FINEST = 2;
    const Rect ink = inkBounds(fragments);
    if (ink.width <= 0 || ink.height <= 0)
        return ink;
    const double resolution = std::min(FINEST, MOST_PIXELS_ALONG / std::max(ink.width, ink.height));
    // Leaves a spare pixel before the ink and more than one after it: of the 3 added, one makes up
    // for the start moved back and one for what floor() cuts off.
    const Box box{static_cast<int>(std::floor(ink.x * resolution)) - 1,
                  static_cast<int>(std::floor(ink.y * resolution)) - 1,
                  static_cast<int>(std::ceil(ink.width * resolution)) + 3,
                  static_cast<int>(std::ceil(ink.height * resolution)) + 3};
    const Bitmap painted = rasterise(fragments, resolution, box);
    int left = painted.width(), top = painted.height(), right = -1, bottom = -1;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.at(x, y).a == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Ink too faint to leave any alpha at this resolution keeps its exact box.
    if (right < 0)
        return ink;
    // Allows one pixel around the painted ones; the 2 also counts the last pixel's own width. At
    // resolution 0.5 with box.x -1, a lone column 10 covers units 18 to 20 and gives 16 to 22.
    const double paintedLeft = (box.x + left - 1) / resolution, paintedTop = (box.y + top - 1) / resolution;
    const double paintedRight = (box.x + right + 2) / resolution,
                 paintedBottom = (box.y + bottom + 2) / resolution;
    const double x = std::max(ink.x, paintedLeft), y = std::max(ink.y, paintedTop);
    return {x, y, std::min(ink.right(), paintedRight) - x, std::min(ink.bottom(), paintedBottom) - y};
}

Rect shapeBounds(const std::string& fragments) {
    return inkAndShapeBounds(fragments).second;
}

Bitmap rasterise(const std::string& fragments, double resolution, const Box& box) {
    if (box.empty() || box.width > LARGEST_SIDE || box.height > LARGEST_SIDE)
        throw Error(concat("a picture cannot be ", box.width, " by ", box.height, " pixels"));
    // The scale applies first, then the shift in pixels: at resolution 1.5 with box.x 5, a point
    // at x 10 lands in column 15 - 5 = 10.
    const Handle handle = open(fragments, box.width, box.height,
                               concat("translate(", -box.x, " ", -box.y, ") scale(", resolution, ")"));

    // Cairo paints straight into the bitmap, in its own channel order.
    Bitmap bitmap(box.width, box.height);
    // The surface borrows the bitmap's memory, so the bitmap must stay in place until the surface
    // is gone. The stride of width * 4 relies on a Colour being four bytes.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, box.width, box.height, box.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Both are released before the result is looked at, so that a throw leaks neither and the
    // pixels are complete when read below.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn)
        fail(error);

    // Cairo stores a pixel as one 32-bit number with alpha on top, in the machine's byte order, so
    // it is read as a number and not byte by byte. The colours stay multiplied by their alpha.
    for (Colour& pixel : bitmap.pixels()) {
        std::uint32_t argb;
        std::memcpy(&argb, &pixel, sizeof argb);
        pixel = Colour::rgb(argb);
        pixel.a = static_cast<std::uint8_t>(argb >> 24);
    }
    return bitmap;
}

} // namespace qel::bake
