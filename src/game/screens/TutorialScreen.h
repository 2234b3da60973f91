#pragma once

#include "game/Glyphs.h"
#include "game/data/BuildingStats.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/TutorialSteps.h"
#include "platform/core/Signal.h"
#include "platform/host/Timer.h"

#include <memory>

namespace qel {

class Building;
class HUD;
class MoktoPlayer;
class Playback;

/// The lesson before a first game: the boy, one object to haunt in a building of its own, and a panel and a
/// voice line for each of the steps of TutorialSteps.h. The camera is pinned, so the building's coordinates
/// are the screen's. The last step leads to the play screen.
class TutorialScreen final : public PausableScreen {
public:
    static inline bool playedTutorial = false;

    TutorialScreen();
    ~TutorialScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    /// Goes to a step, counted from 1.
    void setTutorial(int step);

    /// 0, and the display null, until the building has loaded.
    int tutorialStep() const { return _tutorialStep; }
    const HUD* hud() const { return _hud.get(); }
    const Building* tutorialBuilding() const { return _tutorialBuilding.get(); }

private:
    void onLoadBuilding();
    void addGhost();
    void addPanels();
    void addHud();
    void addGlyphs();
    void alignPointers();
    void updateLesson();
    void readController();
    void advanceWaitingStep();
    void feedHud();
    bool holds(TutorialStep::When condition) const;
    void playLine(int line);
    void finishLesson();
    void gotoNextScreen();

    BuildingStats _stats; ///< The lesson's own; it is never saved.
    std::shared_ptr<Building> _tutorialBuilding;
    std::unique_ptr<MoktoPlayer> _tutorialPlayer;
    std::unique_ptr<HUD> _hud;
    Glyphs _glyphs;
    std::shared_ptr<Playback> _lineSound;
    Timer _timer; ///< Opens the iris at the start, and hands over to the play screen at the end.
    Connection _onResize;
    int _tutorialStep = 0;
    bool _isTutorialLoaded = false;
};

} // namespace qel
