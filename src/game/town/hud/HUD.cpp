/*
 * Shows the state of the game by moving named parts of one Mokto animation to chosen frames and
 * offsets, and wipes the screen open or shut with an iris. The setters change the player, and
 * update renders it. setHauntable picks captions and slots from the stored ghost, haunting and
 * atmosphere values, so it has to be called again when one of them changes. The atmosphere bar is
 * cropped on the image that the last update found, so setAtmosphere belongs after update.
 */
#include "game/town/hud/HUD.h"

#include "framework/resize/ResizableStage.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qel {
namespace {

constexpr int NO_ARROW_FRAME = 10;
constexpr double ARROW_FADE_START = 1.4;

constexpr double BAR_WIDTH = 1496 / 1.5;
constexpr int METER_STEPS = 7;

/// The caption's frames come in four runs, numbered by ghost or by kind of object.
constexpr int CAPTIONS_NEAR_GHOST = 20;
// Object 7 has caption frame 47 while the ghost is over it and 188 once the ghost is inside.
constexpr int CAPTIONS_OVER_OBJECT = 40;
constexpr int CAPTIONS_INSIDE_OBJECT = 181;

/// A slot's frames. The move entry and an unlocked power each have a second one for inside the object.
constexpr int SLOT_LOCKED = 1;
constexpr int SLOT_MOVE = 2;
constexpr int SLOT_UNLOCKED = 4;

/// How far along the bar a power that needs the full atmosphere stands.
constexpr double SLOT_TRAVEL = 893;

struct Slot {
    const char* path;
    const char* nameText;
};
constexpr std::array<Slot, 3> SLOTS{{
    {"bottom.power1", "bottom.power1.nameText"},
    {"bottom.power2", "bottom.power2.nameText"},
    {"bottom.power3", "bottom.power3.nameText"},
}};

constexpr double OPEN_RADIUS = 1500;
constexpr double WIPE_SECONDS = 0.6;

} // namespace

HUD::HUD()
    : iris(Iris::fromAtlas("hud")), _hudPlayer(std::make_unique<MoktoPlayer>(
                                        MoktoFormatter::getFromAmfFile("town/hud/hud.amf"), "hud", "hud")) {
    _hudPlayer->onlyRenderWhenDirty = false;
    _hudPlayer->resetTimelineOnSwitch = false;
    _hudPlayer->checkForChangeOnGoto = false;
    setSideArrowAlpha(0);
    update();

    graphic = _hudPlayer->graphic;
    graphic->addChild(iris);
    resize();
    _onResize = ResizableStage::resize.add([this] { resize(); });
}

HUD::~HUD() = default;

void HUD::destroy() {
    // The resize handler and the tween both call back into this object, so they are ended before
    // the player is dropped.
    _onResize.disconnect();
    _irisTween.stop();
    _hudPlayer = nullptr;
    _atmosphereImage = nullptr;
    graphic = nullptr;
}

void HUD::resize() {
    const Rect& viewport = ResizableStage::viewport;
    const Rect& designed = ResizableStage::designedArea;
    // Keeps the part at the edge of the screen: if the viewport's top is at -40 and the designed
    // top at 0, it moves by -40.
    offset("top", 0, viewport.top() - designed.top());
    offset("bottom", 0, viewport.bottom() - designed.bottom());
}

void HUD::offset(std::string_view path, double x, double y) {
    // One matrix is kept for each path and rewritten, so a call replaces the last offset and does
    // not add to it.
    auto& matrix = _offsets[path];
    if (!matrix)
        matrix = std::make_shared<Matrix>();
    *matrix = Matrix::translation(x, y);
    _hudPlayer->setTransform(matrix, path);
}

void HUD::update() {
    // Quads are handed out in drawing order, so the one that was cropped may draw something else next.
    if (_atmosphereImage)
        _atmosphereImage->setTextureCoordinates({0, 0, 1, 1});
    _hudPlayer->render();
    // Looked up again after the render, and null while the bottom is hidden. The crop was undone
    // above, so the bar stays uncropped until the next setAtmosphere.
    _atmosphereImage = _bottomVisible ? _hudPlayer->getImage("bottom.bar") : nullptr;
}

void HUD::setPeopleMuseum(int count) {
    _hudPlayer->gotoAndStop(1 + count, "top.museumLeft");
}

void HUD::setPeopleHospital(int count) {
    _hudPlayer->gotoAndStop(1 + count, "top.hospitalLeft");
}

void HUD::setPeopleTheatre(int count) {
    _hudPlayer->gotoAndStop(1 + count, "top.theatreLeft");
}

void HUD::setPeopleShip(int count) {
    _hudPlayer->gotoAndStop(1 + count, "top.shipLeft");
}

void HUD::setGhostsFound(int count) {
    _hudPlayer->gotoAndStop(count, "top.bells");
}

void HUD::setGhostPos(double x) {
    offset("top.ghost", x, 0);
}

void HUD::setTopVisible(bool visible) {
    _hudPlayer->setVisible(visible, "top");
}

void HUD::setBottomVisible(bool visible) {
    _bottomVisible = visible;
    _hudPlayer->setVisible(visible, "bottom");
}

void HUD::setSideArrowAlpha(double strength) {
    // Up to 1.4 the strength is used as it is, clamped to 0 to 1; beyond that it falls off
    // steeply. At 1.5 it becomes 0.9 to the sixth, about 0.53, which is 5 steps and so frame 5.
    // Full strength is frame 1. The max matters because an even power of a negative number would
    // make the arrow return above 2.4.
    if (strength > ARROW_FADE_START)
        strength = std::pow(std::max(0.0, 1 + ARROW_FADE_START - strength), 6);
    const double steps = (NO_ARROW_FRAME - 1) * std::clamp(strength, 0.0, 1.0);
    const int frame = NO_ARROW_FRAME - static_cast<int>(std::lround(steps));
    _hudPlayer->gotoAndStop(_sideArrowOnLeft ? frame : NO_ARROW_FRAME, "arrowLeft");
    _hudPlayer->gotoAndStop(_sideArrowOnLeft ? NO_ARROW_FRAME : frame, "arrowRight");
}

void HUD::setSideArrowY(double y) {
    offset("arrowLeft", 0, y);
    offset("arrowRight", 0, y);
}

void HUD::setBuilding(int buildingID) {
    _hudPlayer->gotoAndStop(buildingID, "bottom.building");
}

void HUD::setAtmosphere(double atmosphere) {
    _atmosphere = atmosphere;
    // Crop and width shrink together, so the picture is cut off and not squeezed. An atmosphere of
    // 50 shows the left half at half of BAR_WIDTH and puts the meter on frame 1 + 4 = 5; 100 gives
    // frame 8.
    const double filled = atmosphere / 100;
    if (_atmosphereImage) {
        _atmosphereImage->setTextureCoordinates({0, 0, filled, 1});
        _atmosphereImage->setWidth(BAR_WIDTH * filled);
    }
    _hudPlayer->gotoAndStop(1 + static_cast<int>(0.5 + METER_STEPS * filled), "bottom.atmosphere");
}

void HUD::setHauntable(const Hauntable* hauntable) {
    for (const Slot& slot : SLOTS)
        _hudPlayer->setVisible(false, slot.path);
    if (!hauntable) {
        _hudPlayer->gotoAndStop(_ghost + (_nearGhost ? CAPTIONS_NEAR_GHOST : 0), "bottom.action");
        return;
    }
    const int captions = _haunting ? CAPTIONS_INSIDE_OBJECT : CAPTIONS_OVER_OBJECT;
    _hudPlayer->gotoAndStop(captions + hauntable->data.hauntableID, "bottom.action");
    setPowers(hauntable->data);
}

void HUD::setPowers(const HauntableData& data) {
    const auto showSlot = [this](const Slot& slot, double x, int frame, std::string_view name) {
        _hudPlayer->setVisible(true, slot.path);
        offset(slot.path, x, 0);
        _hudPlayer->gotoAndStop(frame, slot.path);
        _hudPlayer->gotoAndStopLabel(name, slot.nameText);
    };

    const int inside = _haunting ? 1 : 0;
    const bool moves = data.moveType != Hauntable::MOVE_NONE;
    // Moving takes the last slot, so an object that moves shows at most two powers.
    const std::size_t shown = std::min(data.powers.size(), SLOTS.size() - (moves ? 1 : 0));
    for (std::size_t i = 0; i < shown; ++i) {
        const HauntPower& power = data.powers[i];
        // The same comparison as in HauntingAction::readPowers, but with the atmosphere last given
        // to setAtmosphere. A level of 50 puts the slot at 446.5.
        const int frame = power.level <= _atmosphere ? SLOT_UNLOCKED + inside : SLOT_LOCKED;
        showSlot(SLOTS[i], SLOT_TRAVEL * power.level / 100, frame, power.powerName);
    }
    if (moves)
        showSlot(SLOTS.back(), 0, SLOT_MOVE + inside, "MOVE");
}

void HUD::irisIn(double x, double y) {
    irisingIn = true;
    irisingOut = false;
    startWipe(x, y, OPEN_RADIUS, [this] {
        // Fully open, the iris has nothing left to cover; irisOut leaves it visible at radius 0,
        // so the screen stays shut.
        iris->setVisible(false);
        irisingIn = false;
    });
}

void HUD::irisOut(std::function<void()> callback, double x, double y) {
    irisingIn = false;
    irisingOut = true;
    startWipe(x, y, 0, [this, callback = std::move(callback)] {
        // Cleared before the callback, which may start another wipe and set the flags anew.
        irisingOut = false;
        callback();
    });
}

void HUD::startWipe(double x, double y, double radius, std::function<void()> onComplete) {
    iris->setPosition(x, y);
    iris->setVisible(true);
    // Starts from the present radius, so a wipe that is reversed midway goes on without a jump.
    _irisTween = Tween(
        TweenStep::value(iris->radius(), radius, WIPE_SECONDS, [this](double r) { iris->setRadius(r); }),
        std::move(onComplete));
}

} // namespace qel
