/*
 * Tests one player on small hand-made clips: timing, looping, gotos, lookups, transforms,
 * redrawing, buttons and allocation. Time enters through update(), which advances the timelines,
 * while render() turns the current frame into quads under the player's graphic. The two are
 * separate, so a frame can change without being drawn, and several tests rely on that order. Quads
 * are named after their image ID, which lets a test read the picture as text.
 */
#include "mokto/player/MoktoPlayer.h"

#include "mokto/data/MoktoValidation.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Text.h"
#include "support/Allocations.h"
#include "support/ClipBuilder.h"
#include "support/FailsWith.h"

namespace qel::test {
namespace {

using testing::ElementsAre;

/// Just over one frame, in milliseconds.
constexpr double TICK = 33.34;

/// Texture N is N + 1 wide.
std::shared_ptr<TextureList> textures(int count = 4) {
    auto list = std::make_shared<TextureList>();
    for (int i = 0; i < count; ++i)
        list->push_back(Texture::fromColour(i + 1, 1, Colour::rgb(0)));
    return list;
}

/// Renders, and lists the visible quads from the back as "imageID@x,y".
std::vector<std::string> drawn(MoktoPlayer& player) {
    player.render();
    std::vector<std::string> quads;
    for (const auto& quad : player.graphic->children()) {
        const Point corner = quad->localToParent().apply({});
        // Hidden quads can remain among the children, so only the visible ones belong to the
        // picture.
        if (quad->visible())
            quads.push_back(concat(quad->name(), "@", corner.x, ",", corner.y));
    }
    return quads;
}

TEST(MoktoPlayer, AdvancesAtMostOneFrameAnUpdateAndCarriesTheRest) {
    MoktoPlayer player(makeClip(timeline("", 10)));
    // A frame lasts 40 ms and needs more than that to pass. The first 40 is not enough; adding 100
    // makes 140, and the updates then leave 100, 60 and 20, so the last one stays on frame 4.
    player.setFramerate(25);
    std::vector<int> frames;
    for (const double step : {40.0, 100.0, 0.0, 0.0, 0.0}) {
        player.update(step);
        frames.push_back(player.getCurrentFrame());
    }
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 4));

    player.enabled = false;
    player.update(100);
    EXPECT_EQ(player.getCurrentFrame(), 4);
}

TEST(MoktoPlayer, EachLoopingTypeEndsItsOwnWayAndListenersFireInOrder) {
    // A loop goes back to 1 and plays on, a reset goes back to 1 and stays, and none stays on 3.
    // The complete listener runs before the frame listener. In the loop, the second "end" has no
    // "a" after it: the frame listener does not fire again.
    const std::pair<int, const char*> cases[] = {{MoktoPlayer::LOOPING_LOOP, "2 3 end a 1 2 3 end 1 "},
                                                 {MoktoPlayer::LOOPING_RESET, "2 3 end a 1 1 1 1 "},
                                                 {MoktoPlayer::LOOPING_NONE, "2 3 end 3 3 3 3 "}};
    for (const auto& [looping, expected] : cases) {
        MoktoPlayer player(makeClip(timeline("", 1, {timeline("a", 3)})));
        std::string story;
        player.setLooping(looping, "a");
        player.setCompleteListener([&] { story += "end "; }, "a");
        player.addFrameListener([&](const std::string& path) { story += path + " "; }, 1, "a");
        // The last argument makes the goto act although "a" is already on frame 1.
        player.gotoAndPlay(1, "a", true);
        for (int i = 0; i < 6; ++i) {
            player.update(TICK);
            story += concat(player.getCurrentFrame("a"), " ");
        }
        EXPECT_EQ(story, expected);
    }
}

TEST(MoktoPlayer, GotosActOnlyOnAChange) {
    MoktoPlayer player(makeClip(labelled("", {"a", "b", "c"})));
    EXPECT_FALSE(player.gotoAndStop(1));
    player.update(TICK);
    EXPECT_EQ(player.getCurrentFrame(), 1) << "a goto that does not act still stops";
    EXPECT_TRUE(player.gotoAndStop(1, "", true));
    // 99 lands on the last frame, 3, and asking again still answers true although the frame stays
    // the same.
    EXPECT_TRUE(player.gotoAndStop(99));
    EXPECT_TRUE(player.gotoAndStop(99));
    EXPECT_EQ(player.getCurrentFrame(), 3);

    // Frame 3 carries the label "c", yet no label is reported, because only a goto by label sets
    // it.
    EXPECT_EQ(player.getCurrentFrameLabel(), std::nullopt);
    EXPECT_TRUE(player.gotoAndStopLabel("b"));
    player.gotoAndStop(1);
    // Going to frame 1 by number kept "b" as the current label, so this counts as no change and
    // the player stays on 1. With the check switched off, the same call acts.
    EXPECT_FALSE(player.gotoAndStopLabel("b"));
    EXPECT_EQ(player.getCurrentFrame(), 1);
    player.checkForChangeOnGoto = false;
    EXPECT_TRUE(player.gotoAndStopLabel("b"));
    EXPECT_EQ(player.getCurrentFrame(), 2);
}

TEST(MoktoPlayer, WhatTheClipLacksIsHarmlessButObserved) {
    std::vector<std::string> misses;
    MoktoPlayerController::setMissObserver([&](const MoktoMiss& miss) {
        misses.push_back(concat(miss.path, "/", miss.label, "/", miss.frame));
    });
    MoktoPlayer player(makeClip(timeline("", 3, {timeline("a", 2, {image("dot")})})));
    player.setTextureList(textures());

    // An unknown path answers 0, the root's own ID, yet the goto to "gone" below must not move the
    // root.
    EXPECT_EQ(player.getPathID("nope"), 0);
    EXPECT_FALSE(player.gotoAndStop(2, "gone"));
    EXPECT_EQ(player.getCurrentFrame(), 1);
    // Asking for a frame that does not exist answers -1 and is not reported as a miss, and neither
    // are the questions in contains() and hasFrameLabel().
    EXPECT_EQ(player.getCurrentFrame("a.dot"), -1);
    EXPECT_EQ(player.getCurrentFrameByID(99), -1);
    EXPECT_FALSE(player.contains("other") || player.hasFrameLabel("x", "a"));
    player.gotoAndStop(3, "a");
    // An unknown label is reported, but the goto still answers true, and "a" then draws nothing.
    EXPECT_TRUE(player.gotoAndStopLabel("x", "a"));
    EXPECT_THAT(drawn(player), ElementsAre());
    EXPECT_THAT(misses, ElementsAre("nope//0", "gone//0", "a//3", "a/x/0"));
}

TEST(MoktoPlayer, AnInstanceLosesItsSettingsOnceASweepFindsItGone) {
    MoktoPlayer player(makeClip(timeline("", 2, {timeline("a", 5).during(1, 1), image("b")})));
    EXPECT_THAT(player.getChildrenNames(), ElementsAre("a", "b"));
    player.gotoAndStop(4, "a");
    player.setVisible(false, "a");
    player.gotoAndStop(2);
    player.update(0);
    EXPECT_TRUE(player.contains("a")) << "a rebuild has reached it since the last sweep";
    player.update(0);
    EXPECT_FALSE(player.contains("a"));

    // Back on frame 1, "a" starts afresh: it plays from 1 to 2 and is visible, with the goto to 4,
    // the stop and the hiding all forgotten.
    player.gotoAndStop(1);
    player.update(TICK);
    EXPECT_EQ(player.getCurrentFrame("a"), 2);
    EXPECT_TRUE(player.getState("a")->visible);
}

TEST(MoktoPlayer, SwitchingTimelineRestartsOrWraps) {
    // Into five frames, frame 7 wraps to 2 where a clamp would give 5, and frame 10 lands on the last.
    const struct {
        int before;
        bool reset;
        int after;
    } cases[]{{7, true, 1}, {7, false, 2}, {10, false, 5}, {4, false, 4}};
    for (const auto& [before, reset, after] : cases) {
        // Two different timelines share the path "a", one on each root frame, so moving the root
        // swaps the timeline under the same instance. A kept frame wraps as (7 - 1) % 5 + 1 = 2.
        MoktoPlayer player(
            makeClip(timeline("", 2, {timeline("a", 12).during(1, 1), timeline("a", 5).during(2, 2)})));
        player.resetTimelineOnSwitch = reset;
        player.gotoAndStop(before, "a");
        player.gotoAndStop(2);
        EXPECT_EQ(player.getCurrentFrame("a"), after) << before << (reset ? " reset" : " kept");
    }
}

TEST(MoktoPlayer, TransformsApplyInTheirOwnSpaces) {
    const auto clip =
        makeClip(timeline("", 1, {timeline("a", 1, {image("dot", 2).at(1, 2)}).at(10, 20), image("", 3)}));
    // Layer 1 is image 3, and its pivot moves it 4 to the left.
    clip->timelineLibrary[0].frames[1].layers[1].pivotX = 4;
    MoktoPlayer player(clip);
    player.setTextureList(textures());
    EXPECT_THAT(drawn(player), ElementsAre("2@11,22", "3@-4,0"));
    EXPECT_EQ(player.getImage("a.dot")->width(), 3);

    // The player shares this matrix instead of copying it, so the scaling assigned after
    // setTransform still takes effect.
    const auto matrix = std::make_shared<Matrix>();
    player.setTransform(matrix, "a");
    *matrix = Matrix::scaling(2, 2);
    // The scaling acts inside the placement of "a": (1, 2) becomes (2, 4), and adding (10, 20)
    // gives (12, 24).
    EXPECT_EQ(drawn(player)[0], "2@12,24");
    player.setTransform(matrix, "a.dot");
    // On an image the transform comes last, in the player's space, so it doubles the whole
    // position from (12, 24) to (24, 48).
    EXPECT_EQ(drawn(player)[0], "2@24,48");
    // A state matrix leaves out the transform set on that path itself but includes those of its
    // parents, hence 10 + 2 * 1 = 12 for the dot.
    EXPECT_EQ(*player.getStateMatrix("a"), Matrix::translation(10, 20));
    EXPECT_EQ(player.getStateMatrix("a.dot")->tx, 12);
    player.setOverridePosition(std::make_shared<Point>(Point{7, 8}), "a.dot");
    EXPECT_EQ(drawn(player)[0], "2@7,8");

    player.setVisible(false, "a");
    EXPECT_THAT(drawn(player), ElementsAre("3@-4,0"));
}

TEST(MoktoPlayer, RedrawsOnlyWhenDue) {
    MoktoPlayer player(makeClip(timeline("", 2, {image("", 0).during(1, 1), image("", 2).during(2, 2)})));
    EXPECT_THAT(drawn(player), ElementsAre());
    player.setTextureList(textures());
    EXPECT_THAT(drawn(player), ElementsAre("0@0,0"));

    player.gotoAndStop(2);
    player.update(0);
    EXPECT_THAT(drawn(player), ElementsAre("0@0,0")) << "an update forgets the changes before it";
    const auto quad = std::static_pointer_cast<Image>(player.graphic->children()[0]);
    const auto others = textures();
    // With the second argument set, quads already drawn take the new texture at once, before the
    // next render.
    player.setTextureList(others, true);
    EXPECT_EQ(quad->texture(), (*others)[0]);
    EXPECT_THAT(drawn(player), ElementsAre("2@0,0"));
    EXPECT_EQ(quad->texture(), (*others)[2]);

    // Two textures have IDs 0 and 1, while frame 2 shows image 2.
    EXPECT_THAT([&] { player.setTextureList(textures(2)); }, failsWith("no image 2"));
    player.setTextureList(nullptr);
    EXPECT_EQ(player.graphic->numChildren(), 0);
}

TEST(MoktoPlayer, AButtonFollowsTheTouchesOnItsQuad) {
    const auto clip = makeClip(timeline("", 1, {image("ok")}));
    clip->buttonLibrary.push_back({{1}, {2}, {3}});
    // The layer's library ID of 0 now picks the button rather than the image, and completing the
    // clip again follows from this change.
    clip->timelineLibrary[0].frames[1].layers[0].type = MoktoLayer::BUTTON;
    completeClip(*clip);
    MoktoPlayer player(clip);
    // Touches alone must show in the next drawing, with no goto or update between.
    player.onlyRenderWhenDirty = false;
    player.setTextureList(textures());
    std::string story;
    player.setButtonTouchListener([&](const std::string& path) { story += path; }, "ok");
    player.render();

    DisplayObject& quad = *player.graphic->children()[0];
    for (const TouchPhase phase : {TouchPhase::Hover, TouchPhase::Begin, TouchPhase::Move, TouchPhase::End}) {
        quad.onTouch().dispatch({phase, {}, &quad});
        // The first character is the image ID: 2 for hover, 3 while pressed and 1 after the
        // release. The listener runs during the dispatch, so "ok" is written before that 1.
        story += drawn(player)[0][0];
    }
    EXPECT_EQ(story, "233ok1");
}

TEST(MoktoPlayer, InstancesComeAndGoWithoutAllocation) {
    MoktoPlayer player(makeClip(timeline(
        "", 6,
        {timeline("a", 2, {image("dot", 1)}).during(1, 2), timeline("", 2, {image("", 2)}).during(4, 5)})));
    player.setTextureList(textures());
    const auto play = [&] {
        for (int i = 0; i < 1000; ++i) {
            player.update(TICK);
            player.render();
        }
    };
    // The first run fills the pools and lists as the two instances come and go. The second has to
    // manage with what is already there.
    play();
    const std::size_t before = allocationCount();
    play();
    EXPECT_EQ(allocationCount(), before);
}

} // namespace
} // namespace qel::test
