/*
 * Starts a game on a headless host and checks what a desktop player meets first: the window's
 * shape, full screen, the cheat marker, the asset folder and the achievement list. The host is
 * built before the game, which takes it as an argument. Input goes in through the host, and
 * results are read from the host or from the game's static state.
 */
#include "framework/apis/API.h"
#include "framework/assets/AssetManager.h"
#include "game/QelController.h"
#include "platform/host/Keys.h"
#include "support/BareGame.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(DesktopGame, TheWindowKeepsItsShapeWhileItIsDragged) {
    HeadlessHost host;
    BareGame game(host);
    game.setFullscreen(false);
    host.runFrames(1);

    // The rows depend on their order, since which side counts as changed is judged against the
    // bounds that the row before left. Row two keeps the 1600 of row one and changes the height
    // alone, so 450 * 16 / 9 gives 800. In row three both sides differ from 800 by 450, and 1920 *
    // 9 / 16 gives 1080.
    const std::pair<Rect, Rect> drags[] = {
        {{0, 0, 1600, 720}, {0, 0, 1600, 900}},      // the width alone
        {{0, 30, 1600, 450}, {0, 30, 800, 450}},     // the height alone
        {{10, 20, 1920, 500}, {10, 20, 1920, 1080}}, // both: the width wins
        {{70, 80, 1920, 1080}, {70, 80, 1920, 1080}},
    };
    for (const auto& [requested, expected] : drags) {
        host.dragWindow(requested);
        host.runFrames(1);
        EXPECT_EQ(host.windowBounds(), expected) << requested.width << " by " << requested.height;
    }
}

TEST(DesktopGame, StartsInFullScreenWhichFTogglesAndWithoutTheCheatKey) {
    HeadlessHost host;
    BareGame game(host);
    // The state is read before the tap, so the first value is the one that the game starts in.
    for (bool expected : {true, false, true}) {
        EXPECT_EQ(host.fullScreen(), expected);
        host.tapKey('F');
        host.advance(300); // Any sooner, the next would be a double press.
    }
    host.pressKey(key::ENTER);
    EXPECT_FALSE(QelController::controller.start.on);
}

TEST(DesktopGame, FindsItsAssetsAndTheCheatMarkerInTheApplicationFolder) {
    TempFolder folder;
    // The marker has to exist before the game starts. The same key press without it leaves start
    // off in the test above.
    folder.write("cheats.txt", "");
    folder.write("assets/atf-dsk-full/a/b.atf", "x");
    HeadlessHost host({.applicationFolder = folder.path()});
    BareGame game(host);

    EXPECT_TRUE(AssetManager::hasAsset("a/b.atf"));
    host.pressKey(key::ENTER);
    EXPECT_TRUE(QelController::controller.start.justOn());
}

TEST(DesktopGame, RegistersItsTenAchievementsInOrder) {
    HeadlessHost host;
    BareGame game(host);
    std::vector<std::pair<std::string, std::string>> registered;
    for (const AchievementData& achievement : API::achievements->achievementsList)
        registered.emplace_back(achievement.name, achievement.id);
    // ElementsAre compares the count and the order too, so an added or swapped achievement fails
    // here.
    EXPECT_THAT(
        registered,
        ElementsAre(Pair("theFinalCurtain", "THE_FINAL_CURTAIN"), Pair("massHysteria", "MASS_HYSTERIA"),
                    Pair("nineTenthsOfTheLaw", "NINE_TENTHS_OF_THE_LAW"),
                    Pair("spiceOfLife", "SPICE_OF_LIFE"), Pair("spiritLevel", "SPIRIT_LEVEL"),
                    Pair("nextOfKin", "NEXT_OF_KIN"), Pair("jamesTheZombieZebra", "JAMES_THE_ZOMBIE_ZEBRA"),
                    Pair("grimDetective", "GRIM_DETECTIVE"), Pair("ghostTown", "GHOST_TOWN"),
                    Pair("theFriendlyGhost", "THE_FRIENDLY_GHOST")));
}

} // namespace
} // namespace qel::test
