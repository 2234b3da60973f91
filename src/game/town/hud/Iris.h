#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace qel {

class Image;
class Texture;

/// The circle wipe: it covers everything but a round hole about its own position. Four corner pictures
/// shape the hole and four boxes cover the rest. The boxes stay centred on the parent's origin and follow
/// the iris only when the radius is set, so move it first.
class Iris : public Sprite {
public:
    Iris(const std::shared_ptr<Texture>& boxTexture, const std::shared_ptr<Texture>& cornerTexture);

    /// An iris made of the textures "box" and "corner" of a loaded atlas.
    static std::shared_ptr<Iris> fromAtlas(const std::string& atlasName);

    double radius() const { return _radius; }

    /// At 0 or less the cover is complete.
    void setRadius(double radius);

    std::shared_ptr<Image> giantBox;
    std::shared_ptr<Image> boxT, boxB, boxL, boxR;
    std::shared_ptr<Image> cornerTL, cornerTR, cornerBR, cornerBL;

private:
    double _radius = 0;
};

} // namespace qel
