/*
 * Builds a cover with a round hole out of one box picture, stretched five times, and one corner
 * picture, turned four ways. The constructor makes these children once and gives them a first
 * radius; after that `setRadius` only moves, scales, shows or hides them.
 */
#include "game/town/hud/Iris.h"

#include "framework/texture/TextureManager.h"
#include "platform/display/Image.h"

#include <numbers>

namespace qel {
namespace {

constexpr double BOX_SIZE = 1500;
constexpr double FIRST_RADIUS = 100;

/// The radius of the hole that the corner texture is drawn for, and how far it reaches past the centre lines.
constexpr double CORNER_RADIUS = 230;
constexpr double CORNER_OVERLAP = 5;

/// How far the boxes of a closed iris reach past its centre.
constexpr double CLOSED_OVERLAP = 100;

} // namespace

Iris::Iris(const std::shared_ptr<Texture>& boxTexture, const std::shared_ptr<Texture>& cornerTexture) {
    const auto addBox = [&](double size) {
        auto box = std::make_shared<Image>(boxTexture);
        box->setWidth(size);
        box->setHeight(size);
        addChild(box);
        return box;
    };
    const auto addCorner = [&](double rotation) {
        auto corner = std::make_shared<Image>(cornerTexture);
        corner->setRotation(rotation);
        addChild(corner);
        return corner;
    };

    using std::numbers::pi;
    boxL = addBox(BOX_SIZE);
    boxR = addBox(BOX_SIZE);
    boxT = addBox(BOX_SIZE);
    boxB = addBox(BOX_SIZE);
    cornerTL = addCorner(pi);
    cornerTR = addCorner(-pi / 2);
    cornerBR = addCorner(0);
    cornerBL = addCorner(pi / 2);
    // Added last so that it lies over the other children. Being centred on the iris, it reaches
    // 1500 each way.
    giantBox = addBox(2 * BOX_SIZE);
    giantBox->setPosition(-BOX_SIZE, -BOX_SIZE);
    setRadius(FIRST_RADIUS);
}

std::shared_ptr<Iris> Iris::fromAtlas(const std::string& atlasName) {
    return std::make_shared<Iris>(TextureManager::getTextureByName(atlasName, "box"),
                                  TextureManager::getTextureByName(atlasName, "corner"));
}

void Iris::setRadius(double radius) {
    _radius = radius;
    const bool open = radius > 0;
    giantBox->setVisible(!open);

    const double edge = open ? radius : -CLOSED_OVERLAP;
    // The inner side of each box lies on the edge: at radius 100 the top box spans -1600 to -100.
    // Subtracting the iris's own position centres the box on the parent's origin along the other
    // axis.
    boxT->setPosition(-x() - BOX_SIZE / 2, -edge - BOX_SIZE);
    boxB->setPosition(-x() - BOX_SIZE / 2, edge);
    boxL->setPosition(-edge - BOX_SIZE, -y() - BOX_SIZE / 2);
    boxR->setPosition(edge, -y() - BOX_SIZE / 2);
    // The corners keep their last size, hidden under the giant box, so their scale never becomes
    // zero or negative.
    if (!open)
        return;

    // At radius 115 the scale is 0.5, and the overlap shrinks with it to 2.5.
    const double scale = radius / CORNER_RADIUS;
    const auto place = [scale](Image& corner, double signX, double signY) {
        corner.setScale(scale);
        corner.setPosition(signX * CORNER_OVERLAP * scale, signY * CORNER_OVERLAP * scale);
    };
    place(*cornerTL, 1, 1);
    place(*cornerTR, -1, 1);
    place(*cornerBR, -1, -1);
    place(*cornerBL, 1, -1);
}

} // namespace qel
