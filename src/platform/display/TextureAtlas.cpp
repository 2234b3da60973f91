/*
 * Converts atlas descriptions between XML and entries, and cuts a page into one texture per entry.
 * attach builds the textures in the order of the entries, so that one index serves both lists when
 * a name is looked up; after detach the lookup finds nothing.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <algorithm>
#include <array>

namespace qel {
namespace {

constexpr std::string_view ROOT_ELEMENT = "TextureAtlas";
constexpr std::string_view ENTRY_ELEMENT = "SubTexture";

using RectKeys = std::array<std::string_view, 4>;
constexpr RectKeys REGION_KEYS = {"x", "y", "width", "height"};
constexpr RectKeys FRAME_KEYS = {"frameX", "frameY", "frameWidth", "frameHeight"};

// Numbers beyond this are refused when read, and the limit keeps the result of rowsUsed within an
// int.
constexpr double MAX_COORDINATE = 1e6;

/// In pixels: the sides of a scaled-down page are rounded.
constexpr double PAGE_TOLERANCE = 1;

double readNumber(const XmlElement& element, std::string_view key, std::string_view entryName) {
    if (const std::string* text = element.attribute(key)) {
        double value = 0;
        const char* end = text->data() + text->size();
        const auto result = std::from_chars(text->data(), end, value);
        // The whole text must be the number, so "12px" fails. The limit also turns away infinities
        // and NaN, which from_chars accepts. A missing key ends in the same error.
        if (result.ec == std::errc() && result.ptr == end && std::abs(value) <= MAX_COORDINATE)
            return value;
    }
    throw Error(concat("Bad atlas: \"", entryName, "\" has no usable ", key));
}

Rect readRect(const XmlElement& element, const RectKeys& keys, std::string_view entryName) {
    const auto number = [&](int index) { return readNumber(element, keys[index], entryName); };
    const Rect rect{number(0), number(1), number(2), number(3)};
    // Positions may be negative here: a frame's often are, and attach checks those of the regions.
    if (rect.width < 0 || rect.height < 0)
        throw Error(concat("Bad atlas: \"", entryName, "\" has a negative size"));
    return rect;
}

void writeRect(XmlElement& element, const RectKeys& keys, const Rect& rect) {
    const double values[] = {rect.x, rect.y, rect.width, rect.height};
    for (std::size_t i = 0; i < keys.size(); ++i)
        element.attributes.emplace_back(keys[i], concat(values[i]));
}

Rect divided(const Rect& rect, double divisor) {
    return {rect.x / divisor, rect.y / divisor, rect.width / divisor, rect.height / divisor};
}

} // namespace

std::vector<TextureAtlas::Entry> TextureAtlas::parseDescription(std::string_view xml) {
    const XmlElement root = parseXml(xml);
    if (root.name != ROOT_ELEMENT)
        throw Error(concat("Bad atlas: the root element is not ", ROOT_ELEMENT));

    std::vector<Entry> entries;
    for (const XmlElement& element : root.children) {
        if (element.name != ENTRY_ELEMENT)
            continue;
        const std::string* name = element.attribute("name");
        if (!name)
            throw Error("Bad atlas: a picture has no name");
        entries.push_back({*name, readRect(element, REGION_KEYS, *name)});
        // This key alone decides whether there is a frame; once it is present, the other three are
        // required.
        if (element.attribute("frameWidth"))
            entries.back().frame = readRect(element, FRAME_KEYS, *name);
    }
    return entries;
}

std::string TextureAtlas::writeDescription(std::string_view imagePath, const std::vector<Entry>& entries) {
    XmlElement root{std::string(ROOT_ELEMENT), {{"imagePath", std::string(imagePath)}}};
    for (const Entry& entry : entries) {
        XmlElement element{std::string(ENTRY_ELEMENT), {{"name", entry.name}}};
        writeRect(element, REGION_KEYS, entry.region);
        if (entry.frame)
            writeRect(element, FRAME_KEYS, *entry.frame);
        root.children.push_back(std::move(element));
    }
    return writeXml(root);
}

TextureAtlas::TextureAtlas(std::vector<Entry> entries, double scale)
    : _entries(std::move(entries)), _scale(scale) {}

void TextureAtlas::attach(std::shared_ptr<TexturePage> page, double pageScale) {
    TextureList textures;
    textures.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        // Entries have `_scale` pixels to a unit, the page `pageScale`. With 2 and 1, a right edge
        // at 200 lies at 100 units and at page pixel 100.
        const Rect region = divided(entry.region, _scale);
        // The tolerance lets that edge pass on a page 99 pixels wide.
        if (region.x < 0 || region.y < 0 || region.right() * pageScale > page->width() + PAGE_TOLERANCE ||
            region.bottom() * pageScale > page->height() + PAGE_TOLERANCE)
            throw Error(concat("Bad atlas: \"", entry.name, "\" lies outside the texture of ", page->width(),
                               " by ", page->height(), " pixels"));
        const auto frame = entry.frame ? std::optional(divided(*entry.frame, _scale)) : std::nullopt;
        textures.push_back(std::make_shared<Texture>(page, pageScale, region, frame));
    }
    // Set only once every entry has passed, so a failure leaves the earlier textures and page in
    // place.
    _textures = std::move(textures);
    _page = std::move(page);
}

// Counts the rows from the top of the page that the pictures need. A bottom edge at 101 with
// `_scale` 2 and `pageScale` 1 gives 50.5, rounded up to 51, plus 1. Without entries the result is
// 1.
int TextureAtlas::rowsUsed(double pageScale) const {
    double bottom = 0;
    for (const Entry& entry : _entries)
        bottom = std::max(bottom, entry.region.bottom() / _scale * pageScale);
    // Smooth sampling reaches one row further.
    return static_cast<int>(std::ceil(std::min(bottom, MAX_COORDINATE))) + 1;
}

void TextureAtlas::detach() {
    // Textures handed out earlier stay usable, as each holds the page itself.
    _textures.clear();
    _page.reset();
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    // Searched from the end, so the last of several equal names wins.
    for (std::size_t i = _textures.size(); i-- > 0;)
        if (_entries[i].name == name)
            return _textures[i];
    return nullptr;
}

} // namespace qel
