#pragma once

#include "framework/screens/ScreenManager.h"
#include "game/QelGame.h"
#include "platform/host/headless/HeadlessHost.h"

#include <ostream>
#include <set>

namespace qel {
class Building;
class GameScreen;
class Ghost;
class MoktoPlayer;
} // namespace qel

namespace qel::test {

enum class Build { Desktop, Console };

std::ostream& operator<<(std::ostream& out, Build build);

/// One of the two real games on the baked asset tree and the headless host. It begins on the title.
class RealGame {
public:
    /// The options' build is set from `build`, and their application folder, if empty, to the build folder.
    explicit RealGame(Build build = Build::Desktop, HeadlessOptions options = {});
    ~RealGame();

    /// Null while the current screen is of another kind.
    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(game->screenManager()->currentScreen);
    }

    /// Runs until a screen of that kind is running.
    template <class Screen>
    Screen& await() {
        runUntil([this] { return screen<Screen>() && screen<Screen>()->isRunning; }, "the screen");
        return *screen<Screen>();
    }

    /// Throws `Error`, naming what was `awaited`, if that takes longer than `seconds` of game time.
    void runUntil(const std::function<bool()>& done, std::string_view awaited, double seconds = 60);
    void runSeconds(double seconds);

    /// Whether the town is on show and answers the controls.
    bool isPlaying() const;
    /// The page of the overlay that is open, or 0.
    int overlayPage() const;
    /// The player of an animation file. Throws `Error` if there is none.
    static MoktoPlayer& player(std::string_view file);
    static Ghost& ghost();
    /// The building that the player's ghost is in.
    static Building& building();

    // Short cuts that no player has.

    /// Starts a new game without the film and the tutorial.
    void skipToTown();
    /// Puts the ghost over one edge after another until it is in that building.
    void skipTo(int buildingID);

    const Build build;
    HeadlessHost host;
    std::unique_ptr<QelGame> game;

    /// Every asset, path, label and frame that the game has asked for and not found.
    std::set<std::string> gaps;

private:
    Connection _missingAssets;
};

} // namespace qel::test
