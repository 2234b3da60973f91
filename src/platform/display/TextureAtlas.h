#pragma once

#include "platform/display/Texture.h"

#include <string>

namespace qel {

/// Named rectangles of one texture page. The description is read once; the page is attached and detached as
/// often as needed, and there are textures only while it is attached.
class TextureAtlas {
public:
    /// One picture, in the description's own pixels. For `frame` see `Texture`.
    struct Entry {
        std::string name;
        Rect region;
        std::optional<Rect> frame;

        bool operator==(const Entry&) const = default;
    };

    /// Reads an XML description. Throws `Error` for a malformed one.
    static std::vector<Entry> parseDescription(std::string_view xml);
    static std::string writeDescription(std::string_view imagePath, const std::vector<Entry>& entries);

    /// `scale` is the number of the description's pixels to a display unit.
    explicit TextureAtlas(std::vector<Entry> entries, double scale = 1);

    /// Makes the textures from a page with `pageScale` pixels to a unit. Throws `Error` when a picture lies
    /// outside the page.
    void attach(std::shared_ptr<TexturePage> page, double pageScale = 1);

    /// Forgets the page and the textures; those handed out stay usable.
    void detach();

    /// How many rows of its page, from the top, the pictures need.
    int rowsUsed(double pageScale) const;

    const std::vector<Entry>& entries() const { return _entries; }

    /// Null while detached.
    const std::shared_ptr<TexturePage>& page() const { return _page; }

    /// The texture of each entry, in the same order; empty while detached.
    const TextureList& textures() const { return _textures; }

    /// Null for an unknown name and while detached. Of entries with one name the last counts.
    std::shared_ptr<Texture> texture(std::string_view name) const;

private:
    std::vector<Entry> _entries;
    double _scale;
    std::shared_ptr<TexturePage> _page;
    TextureList _textures;
};

} // namespace qel
