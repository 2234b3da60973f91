/*
 * Checks how the controller steps its players by the host's clock, what happens when listeners add
 * or remove players during a step, and how a solo animation loads. The first step after a start
 * only takes the time, so tests that need movement step, advance the clock and step again.
 */
#include "mokto/player/MoktoPlayerController.h"

#include "mokto/player/MoktoSolo.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/AssetTree.h"
#include "support/FailsWith.h"

namespace qel::test {
namespace {

TEST(MoktoPlayerController, StepsByTheClockButNeverByMoreThanATenthOfASecond) {
    HeadlessHost host;
    MoktoPlayer player(makeClip(timeline("", 2)));
    // At one frame a second, 140 ms never completes a frame, so the accumulator keeps the plain
    // sum.
    player.setFramerate(1);
    std::vector<double> gathered;
    // The first pause is not counted, the second adds 40, and the third is cut from 250 to 100,
    // which makes 140.
    for (const double pause : {500, 40, 250}) {
        host.advance(pause);
        MoktoPlayerController::timeStep();
        gathered.push_back(stateAs<MoktoPlayerTimelineState>(player.getState())->accumulator);
    }
    EXPECT_THAT(gathered, testing::ElementsAre(0, 40, 140));
}

TEST(MoktoPlayerController, ListenersMayEndAndMakePlayersDuringAStep) {
    HeadlessHost host;
    std::unique_ptr<MoktoPlayer> a, b, c, d;
    std::string story;
    const auto make = [&](char name, std::function<void()> then) {
        auto player = std::make_unique<MoktoPlayer>(makeClip(timeline("", 2)));
        // Already on the last of two frames, so the next frame due completes the player.
        player->gotoAndPlay(2);
        player->setCompleteListener([&story, name, then] {
            then();
            story += name;
        });
        return player;
    };
    // "a" ends itself and "b" before "b" has its turn, so "b" never reports. "c" leaves and makes
    // "d", which is reached in the same step and remains as the only player.
    a = make('a', [&] { a.reset(), b.reset(); });
    b = make('b', [] {});
    c = make('c', [&] { c->destroy(), d = make('d', [] {}); });
    EXPECT_EQ(MoktoPlayerController::playerCount(), 3);

    MoktoPlayerController::timeStep();
    host.advance(40);
    MoktoPlayerController::timeStep();
    EXPECT_EQ(story, "acd");
    EXPECT_EQ(MoktoPlayerController::playerCount(), 1);
}

TEST(MoktoSolo, LoadsAnAnimationWithItsAtlas) {
    HeadlessHost host;
    AssetTree assets;
    assets.install();
    assets.writeAtlas("menu/page", AssetTree::numbered("opt", 2));
    MoktoSolo solo("menu/page", "opt");
    // The atlas is there but the clip is not, and the error names the missing file.
    EXPECT_THAT([&] { solo.load([] {}); }, failsWith("menu/page.amf"));

    assets.writeClip("menu/page.amf", timeline("", 1, {image("dot", 1)}));
    int calls = 0;
    solo.load([&] { ++calls; });
    ASSERT_EQ(calls, 1);
    solo.player->render();
    EXPECT_EQ(solo.player->getImage("dot")->width(), 8);
    solo.unload();
    EXPECT_EQ(MoktoPlayerController::playerCount(), 0);
}

} // namespace
} // namespace qel::test
