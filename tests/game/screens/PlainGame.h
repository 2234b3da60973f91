#pragma once

#include "framework/screens/ScreenManager.h"
#include "game/QelGame.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/AssetTree.h"

#include <gtest/gtest.h>

namespace qel {
class GameScreen;
class Ghost;
} // namespace qel

namespace qel::test {

/// The real desktop game, with the cheat key, on assets that show nothing: every animation is one picture
/// and every building is the small house. A test begins on the title.
class PlainGame : public testing::Test {
protected:
    PlainGame();

    /// Null while the current screen is of another kind.
    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(game.screenManager()->currentScreen);
    }

    /// Runs until a screen of that kind is running; throws if none comes.
    template <class Screen>
    Screen& await() {
        if (!host.runUntil([this] { return screen<Screen>() && screen<Screen>()->isRunning; }))
            throw std::runtime_error("The screen did not come");
        return *screen<Screen>();
    }

    /// Starts a new game without the film and the tutorial.
    GameScreen& skipToTown();

    static Ghost& ghost();

    struct Game : QelGame {
        explicit Game(const AssetTree& tree) : assets(tree) {}
        void setupAssets() override { assets.install(); }

        const AssetTree& assets;
    };

    AssetTree assets;
    HeadlessHost host{{.applicationFolder = assets.path()}};
    Game game{assets};
};

} // namespace qel::test
