#pragma once

#include "framework/maths/Vector2D.h"
#include "framework/texture/TextureManager.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hauntables/HauntingAction.h"
#include "platform/core/Lifetime.h"

#include <memory>
#include <string>

namespace qel {

class Building;
class Image;
class MoktoPlayer;

/// One object that a ghost can possess. At rest it is a still image of its building's atlas; while
/// possessed it loads an atlas of its own and shows its animation, with the ghost's face on it.
class Hauntable {
public:
    static constexpr int DISPLAY_NORMAL = 0;
    static constexpr int DISPLAY_POSSESSED = 1;
    static constexpr int DISPLAY_MOVING = 2;
    static constexpr int DISPLAY_FLOATING = 3;
    static constexpr int DISPLAY_HAUNTING_FIRST = 4;
    static constexpr int DISPLAY_HAUNTING_SECOND = 5;
    static constexpr int DISPLAY_HAUNTING_THIRD = 6;

    static constexpr int MOVE_NONE = HauntableData::MOVE_NONE;
    static constexpr int MOVE_SIDE = HauntableData::MOVE_SIDE;
    static constexpr int MOVE_FLOAT = HauntableData::MOVE_FLOAT;
    static constexpr int MOVE_SWING = HauntableData::MOVE_SWING;

    Hauntable(const HauntableData& kind, Building& owner);
    ~Hauntable();

    int displayState() const { return _displayState; }
    void setDisplayState(int state);

    /// Whether the possessed animation can show that state.
    bool hasDisplayState(int state) const;

    /// Possession begins: the object is loading until its atlas has arrived.
    void haunt();
    void unhaunt();

    void updateGraphics();

    /// Puts the current ghost's face on the possessed animation.
    void showGhostFace();

    /// Makes and drops the still image. A ghost that is inside is put out by `unload`.
    void load();
    void unload();

    /// Destroys the object's atlas, unless another has been registered under its name since.
    void release();

    const HauntableData& data;
    Building& building;

    // Set by the building's physics. The body's position is its centre of mass, which lies at `center`
    // from the origin of the object's pictures.
    int physicsID = 0;
    int roomID = 0;
    double mass = 1;
    Vector2D center;
    Vector2D position;
    Vector2D velocity;
    double rotation = 0;

    Vector2D force;   ///< The impulse that the body gets in every step.
    Vector2D facePos; ///< Where in the building the ghost's face sits.

    bool isLoading = false;
    bool isHaunted = false;
    bool isHaunting = false; ///< A power is running, so the body is held still.

    std::shared_ptr<Image> unhauntedGraphic;
    std::unique_ptr<MoktoPlayer> hauntedPlayer;
    HauntingAction hauntingAction;

private:
    void onLoadHaunt();
    void showRestingPose();
    Vector2D toBuilding(const Vector2D& point) const;

    std::string _atlasName;
    TextureManager::Registration _atlasRegistration;
    int _displayState = DISPLAY_NORMAL;
    int _usageCount = 0;
    Lifetime _loading;
};

} // namespace qel
