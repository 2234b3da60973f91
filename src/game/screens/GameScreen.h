#pragma once

#include "game/Glyphs.h"
#include "game/screens/PausableScreen.h"
#include "platform/core/Geometry.h"
#include "platform/host/Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace qel {

class Building;
class Ghost;
class HUD;
class ScareVignette;
class Town;

/// The screen on which the game is played. It makes the town, starts in the clock tower, runs the building
/// that the player's ghost is in, and changes buildings behind the head-up display's iris when the ghost
/// flies out at a side. It leads to the ending when the game is complete, or back to the title.
///
/// Once it has begun to leave, nothing may open the iris again or finish loading a building.
/// GameScreen.cpp has the entry, the frame and the exit; GameScreenBuildings.cpp the moves between buildings.
class GameScreen final : public PausableScreen {
public:
    /// What the town calls for a scare that is big enough. Empty while there is no play screen.
    static inline std::function<void()> playVignette;

    GameScreen();
    ~GameScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    /// Both are null before the screen has entered and after it has left.
    const Building* currentBuilding() const { return _currentBuilding; }
    const HUD* hud() const { return _hud.get(); }

    bool isLoadingBuilding() const { return _isLoadingBuilding; }
    bool isLeaving() const { return _isLeaving; }

protected:
    void onOverlayExit(int action) override;
    void quitToTitle() override;

private:
    static Ghost& playerGhost();
    Point ghostOnScreen() const;

    void simulate();
    void feedHud();
    void feedSideArrow();
    void cheatToEnding();

    /// Stops the game and closes the iris on the player's ghost, for good.
    void leave(std::function<void()> onClosed);
    void gotoTitle();
    void playEnding();
    void stopPlaying();

    void openIrisAfter(double milliseconds);
    void closeIris(std::function<void()> onClosed);

    void loadBuilding(Building& building, std::function<void()> onLoaded);
    void onLoadFirstBuilding();
    void onLoadNewBuilding(bool wentLeft);
    void checkEdges(Ghost& ghost);
    void switchBuildings(Building& nextBuilding);
    void showDust();

    std::unique_ptr<ScareVignette> _vignette;
    std::unique_ptr<Town> _town;
    std::unique_ptr<HUD> _hud;
    Glyphs _glyphs;
    Building* _currentBuilding = nullptr;
    std::vector<Ghost*> _ghostsToStep; ///< A copy of the building's list, which ghosts leave as they move.
    Timer _irisTimer;
    bool _isLoadingBuilding = false;
    bool _isLeaving = false;
};

} // namespace qel
