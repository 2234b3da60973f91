#pragma once

#include <string>
#include <vector>

namespace qel {

class AbstractControlFeature;
class MoktoPlayer;
struct ControlFeatureDisplay;

/// A menu's registrations with the control switch: the clips that show which key or button works a
/// feature. They are taken back by `clear` or when this goes, which must be before their players do.
class Glyphs {
public:
    Glyphs() = default;
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;
    ~Glyphs() { clear(); }

    void add(MoktoPlayer& player, std::string path, const AbstractControlFeature& feature);

    /// The head-up display's four: the action key and the three power slots.
    void addHud(MoktoPlayer& hudPlayer);

    void clear();

private:
    struct Glyph {
        MoktoPlayer* player;
        std::string path;
        const ControlFeatureDisplay* display; ///< Only compared when taken back, so it may be gone by then.
    };

    std::vector<Glyph> _glyphs;
};

} // namespace qel
