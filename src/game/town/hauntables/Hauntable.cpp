/*
 * Switches one object of a building between a still image and an animation that carries the
 * ghost's face. haunt asks for the object's own atlas, and once it has arrived onLoadHaunt hides
 * the image and adds the animation to the building's active layer; unhaunt reverses this.
 * updateGraphics turns the body's position and rotation into the places of the pictures and into
 * facePos, which the possessing ghost follows. HauntingAction drives the possession and picks the
 * display state.
 */
#include "game/town/hauntables/Hauntable.h"

#include "game/data/QelGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <array>

namespace qel {

namespace {

constexpr const char* PREFIX = "h";
constexpr const char* INNER = "inner";
constexpr const char* FACE = "inner.$face";
constexpr int RESTING_FRAME = 2;

constexpr double STILL_IMAGE_SCALE = 1 / 1.5;

/// From the origin of the face instance to where the ghost sits.
constexpr double FACE_OFFSET = 10;

constexpr int USAGE_PERIOD = 12; ///< Graphic updates under possession that count as one use.

// What setDisplayState does for a state: the label on the main timeline, then whether the inner
// clip loops and runs. DISPLAYS is indexed by the DISPLAY_ constants, so its rows must keep their
// order.
struct Display {
    const char* label;
    int looping;
    bool plays;
};

/// By display state.
constexpr std::array<Display, 7> DISPLAYS{{
    {"still", MoktoPlayer::LOOPING_NONE, false},
    {"still", MoktoPlayer::LOOPING_NONE, false},
    {"move", MoktoPlayer::LOOPING_LOOP, true},
    {"move", MoktoPlayer::LOOPING_LOOP, true},
    {"haunt1", MoktoPlayer::LOOPING_NONE, true},
    {"haunt2", MoktoPlayer::LOOPING_NONE, true},
    {"haunt3", MoktoPlayer::LOOPING_NONE, true},
}};

} // namespace

// The initialisers rely on the order of declaration: HauntingAction already reads the building
// through this half-made object, and the registration needs the finished atlas name.
Hauntable::Hauntable(const HauntableData& kind, Building& owner)
    : data(kind), building(owner), hauntedPlayer(std::make_unique<MoktoPlayer>(kind.moktoClip, "", PREFIX)),
      hauntingAction(*this), _atlasName(concat("hauntable", kind.hauntableID)),
      _atlasRegistration(TextureManager::registration(_atlasName)) {
    showRestingPose();
    hauntedPlayer->gotoAndStop(1, FACE);
    hauntedPlayer->enabled = false;
    QelGameStats::hauntableUsage.set(data.hauntableID, 0);
}

Hauntable::~Hauntable() = default;

// Returns at once for the state already shown, so HauntingAction can call it in every step without
// restarting the animation.
void Hauntable::setDisplayState(int state) {
    if (state == _displayState)
        return;
    const Display& display = DISPLAYS.at(state);
    _displayState = state;

    hauntedPlayer->gotoAndStopLabel(display.label);
    hauntedPlayer->setLooping(display.looping, INNER);
    if (display.plays)
        hauntedPlayer->gotoAndPlay(1, INNER);
    else
        hauntedPlayer->gotoAndStop(1, INNER);
    showGhostFace();
    updateGraphics();
}

bool Hauntable::hasDisplayState(int state) const {
    return state == DISPLAY_NORMAL ||
           (state > 0 && state < std::ssize(DISPLAYS) && hauntedPlayer->hasFrameLabel(DISPLAYS[state].label));
}

void Hauntable::haunt() {
    isHaunted = true;
    isLoading = true;
    // Until updateGraphics has placed the animation, the ghost sits at the still image's top-left
    // corner.
    facePos = toBuilding(data.unhauntedCenter.multiply(-1));
    TextureManager::loadAtlas(_atlasName, _loading.guard([this] { onLoadHaunt(); }),
                              TextureManager::TEXTURE_TYPE_DEFAULT, true);
}

void Hauntable::onLoadHaunt() {
    isLoading = false;
    if (unhauntedGraphic)
        unhauntedGraphic->setVisible(false);

    hauntedPlayer->setTextureList(TextureManager::getTextureList(_atlasName, PREFIX));
    showRestingPose();
    hauntedPlayer->enabled = true;
    showGhostFace();
    updateGraphics();
    building.hauntables->activeLayer->addChild(hauntedPlayer->graphic);
    building.camera.setSpring(BuildingCamera::POSSESSING);
}

void Hauntable::unhaunt() {
    _loading.end();
    isHaunted = isLoading = isHaunting = false;
    if (unhauntedGraphic)
        unhauntedGraphic->setVisible(true);

    hauntedPlayer->graphic->removeFromParent();
    building.camera.setSpring(BuildingCamera::FLOATING);
    force = {};

    // The player lets go of the textures before their atlas is unloaded.
    hauntedPlayer->setTextureList(nullptr);
    showRestingPose();
    hauntedPlayer->enabled = false;
    TextureManager::unloadAtlas(_atlasName);
}

void Hauntable::updateGraphics() {
    if (unhauntedGraphic) {
        const Vector2D corner = toBuilding(data.unhauntedCenter.multiply(-1));
        // Scaled and turned about its top-left corner first, then moved to where that corner now
        // lies.
        unhauntedGraphic->setTransform(Matrix::scaling(STILL_IMAGE_SCALE, STILL_IMAGE_SCALE)
                                           .then(Matrix::rotation(rotation))
                                           .then(Matrix::translation(corner.x, corner.y)));
    }
    if (!isHaunted)
        return;

    // Calls made through setDisplayState count too; 60 calls make 5 uses.
    if (++_usageCount == USAGE_PERIOD) {
        _usageCount = 0;
        QelGameStats::hauntableUsage.increment(data.hauntableID);
    }

    const Vector2D origin = toBuilding({});
    hauntedPlayer->graphic->setPosition(origin.x, origin.y);
    hauntedPlayer->graphic->setRotation(rotation);
    hauntedPlayer->render();

    const Matrix* face = hauntedPlayer->getStateMatrix(FACE);
    // A frame may have no face; the ghost then sits at the origin of the pictures.
    facePos = face ? toBuilding({face->tx + FACE_OFFSET, face->ty + FACE_OFFSET}) : origin;
}

void Hauntable::showGhostFace() {
    hauntedPlayer->gotoAndStop(GhostManager::instance().currentGhost->hauntableFace, FACE);
}

void Hauntable::load() {
    unhauntedGraphic = std::make_shared<Image>(
        TextureManager::getTextureByName(building.atlasNameMidd, concat("u", data.unhauntedImageID)));
    updateGraphics();
}

void Hauntable::unload() {
    hauntingAction.eject();
    unhauntedGraphic.reset();
}

void Hauntable::release() {
    TextureManager::destroyAtlas(_atlasName, _atlasRegistration);
}

void Hauntable::showRestingPose() {
    hauntedPlayer->gotoAndStop(RESTING_FRAME);
    hauntedPlayer->gotoAndStop(1, INNER);
}

/// Where a point of the object's pictures is now.
Vector2D Hauntable::toBuilding(const Vector2D& point) const {
    // At rotation 0, with center (10, 20) and position (100, 50), the pictures' origin (0, 0)
    // lands at (90, 30). The point at center lands on position at any angle.
    return position.add(point.subtract(center).rotate(-rotation));
}

} // namespace qel
