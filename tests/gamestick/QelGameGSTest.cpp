/*
 * Starts the console game on a headless host and checks which assets and options it picks, and how
 * it reads a pad that is already plugged in.
 */
#include "game/QelGameGS.h"

#include "framework/apis/gamestick/GameStick.h"
#include "framework/assets/AssetManager.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/texture/TextureManager.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/town/pause/PauseOverlay.h"
#include "support/BareGame.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

TEST(ConsoleGame, StartsWithoutANativeSideOnItsOwnAssetsAndOptions) {
    TempFolder folder;
    // The sound exists only inside the packed cache, not as a loose file, so finding it later
    // proves that the cache was read.
    const AssetCache cache{{"sfx/boo.mp3", std::make_shared<Bytes>(Bytes{1, 2, 3})}};
    folder.write("assets/cch/sound.cch", asText(AssetManager::getCacheBytes(cache)));
    // One texture for each of two folders: the game should list the half-size PNG, which goes with
    // the scale of 0.5, and leave the other out.
    folder.write("assets/png-half/a.png", "x");
    folder.write("assets/atf-dsk-full/a.atf", "x");
    HeadlessHost host({.applicationFolder = folder.path(), .build = HostOptions::console()});
    BareGame<QelGameGS> game(host);

    ASSERT_TRUE(game.screenManager());
    EXPECT_FALSE(GameStick::gameStick->contextCreated());
    EXPECT_EQ(QelConfig::stepsPerFrame(), 2);
    EXPECT_FALSE(PauseOverlay::windowedOptionEnabed || PauseOverlay::controlsOptionEnabed);
    EXPECT_TRUE(AssetManager::getByteArray("sfx/boo.mp3"));
    EXPECT_TRUE(AssetManager::hasAsset("a.png"));
    EXPECT_FALSE(AssetManager::hasAsset("a.atf"));
    EXPECT_EQ(TextureManager::scale, 0.5);
    EXPECT_EQ(TextureManager::defaultTextureType, TextureManager::TEXTURE_TYPE_PNG);
    EXPECT_TRUE(host.touchPoints);
}

TEST(ConsoleGame, ItsPadWorksFromTheFirstPressAndUpIsUp) {
    HeadlessHost host({.build = HostOptions::console()});
    // Plugged in before the game is built, so no connection event arrives later to announce it.
    Pad& pad = host.plugPad();
    BareGame<QelGameGS> game(host);

    host.setPadInput(pad, PadInput::A, 1);
    // The raw axis is negative for up, while moveY counts up as positive: -1 goes in and 1 comes
    // out.
    host.setPadInput(pad, PadInput::LeftY, -1);
    host.runFrames(1);
    EXPECT_TRUE(QelController::controller.next.justOn());
    EXPECT_EQ(QelController::controller.moveY.value(), 1);
    EXPECT_EQ(ControlSwitchManager::controlType, "gs");
}

} // namespace
} // namespace qel::test
