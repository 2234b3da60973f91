#pragma once

#include "game/town/hud/Iris.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace qel {

class Hauntable;
class MoktoPlayer;
struct HauntableData;

/// The head-up display over the town. It has no rules of its own: a screen feeds the setters every frame,
/// calls `update`, and then sets the atmosphere, and the display turns the values into frames and offsets
/// of one animation. It also carries the wipe that hides a change of building.
class HUD {
public:
    /// Needs the atlas "hud" loaded.
    HUD();
    ~HUD();

    void setPeopleMuseum(int count);
    void setPeopleHospital(int count);
    void setPeopleTheatre(int count);
    void setPeopleShip(int count);
    void setGhostsFound(int count);

    /// Where the ghost's marker stands on the strip of the town.
    void setGhostPos(double x);

    void setTopVisible(bool visible);
    void setBottomVisible(bool visible);

    /// Chooses the arrow that `setSideArrowAlpha` drives.
    void setSideArrowOnLeft(bool onLeft) { _sideArrowOnLeft = onLeft; }

    /// The arrow grows from 0 to 1, stays full up to 1.4 and has faded by 2.4.
    void setSideArrowAlpha(double strength);
    void setSideArrowY(double y);

    void setBuilding(int buildingID);

    /// From 0 to 100. This resizes the bar as drawn, which `update` undoes: call it afterwards.
    void setAtmosphere(double atmosphere);

    /// These three are kept for the next `setHauntable`.
    void setNearGhost(bool nearGhost) { _nearGhost = nearGhost; }
    void setGhost(int ghostID) { _ghost = ghostID; }
    void setHaunting(bool haunting) { _haunting = haunting; }

    /// Shows the caption and the powers of the object that the ghost is over or inside; null for none.
    void setHauntable(const Hauntable* hauntable);

    MoktoPlayer& player() { return *_hudPlayer; }

    void update();
    void destroy();

    /// Opens the wipe from its current radius.
    void irisIn(double x = 0, double y = 0);

    /// Closes the wipe and then calls back. Another wipe started meanwhile drops the callback.
    void irisOut(std::function<void()> callback, double x = 0, double y = 0);

    std::shared_ptr<Sprite> graphic;
    std::shared_ptr<Iris> iris;
    bool irisingIn = false;
    bool irisingOut = false;

private:
    void resize();

    /// Moves an instance from its drawn place. `path` must be a constant.
    void offset(std::string_view path, double x, double y);
    void setPowers(const HauntableData& data);
    void startWipe(double x, double y, double radius, std::function<void()> onComplete);

    std::unique_ptr<MoktoPlayer> _hudPlayer;
    std::shared_ptr<Image> _atmosphereImage; ///< the quad that drew the bar last; null if none did
    std::map<std::string_view, std::shared_ptr<Matrix>> _offsets; ///< shared with the player, and reused
    Tween _irisTween;
    Connection _onResize;
    double _atmosphere = 0;
    bool _bottomVisible = true;
    bool _sideArrowOnLeft = true;
    bool _haunting = false;
    bool _nearGhost = false;
    int _ghost = 0;
};

} // namespace qel
