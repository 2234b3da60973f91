/*
 * Follows the pharaoh from the coffin that holds him to his release as a ghost. Using the coffin's
 * last power starts his death animation, and at a set frame of it he is found and joins the
 * building. The other tests cover the two ways to arrive late: leaving while he is dying, and
 * entering after he was found.
 */
#include "game/town/buildings/BuildingSpecials.h"

#include "game/data/QelGameStats.h"
#include "game/town/ghosts/GhostManager.h"
#include "support/ClipBuilder.h"
#include "support/HauntingFixture.h"

#include <algorithm>

namespace qel::test {
namespace {

class BuildingSpecialsTest : public HauntingFixture {
protected:
    // The 40 steps give a power time to play out before the next key is pressed.
    void usePower(int code) {
        press(code);
        step(40);
    }

    Ghost& pharaoh = *GhostManager::instance().ghostIDLookup[Ghost::GHOST_PHARAOH];
};

TEST_F(BuildingSpecialsTest, TheLastPowerOfItsObjectFreesTheGhostFromTheMiddleOfItsPicture) {
    // The picture is 8 by 8, here at twice that size about a pivot in its corner.
    ClipPart rising = image("ghost").during(SmallHouse::RELEASE_FRAME, 20);
    // Scaled by 2 and moved by (10, -40), so the release point depends on the whole matrix and not
    // just on the offset.
    rising.matrix = {2, 0, 0, 2, 10, -40};
    const auto clip = makeClip(timeline("", 1,
                                        {labelled("pharaoh", {"alive", "death"},
                                                  {timeline("inner", 1, {image()}).during(1, 1),
                                                   timeline("inner", 20, {rising}).during(2, 2)})
                                             .at(150, -615)}));
    // The moving picture is recognised by its matrix and gets its pivot at (8, 8), its far corner.
    // Other layers keep theirs at 0.
    for (MoktoTimeline& line : clip->timelineLibrary) {
        for (MoktoFrame& frame : line.frames) {
            for (MoktoLayer& layer : frame.layers)
                layer.pivotX = layer.pivotY = layer.matrix == rising.matrix ? 8 : 0;
        }
    }
    house.data->specialsData = clip;
    enter();
    stats.setAtmosphere(80);
    possess(SmallHouse::COFFIN);

    usePower(POWER_1);
    usePower(POWER_2);
    usePower(POWER_2);
    EXPECT_EQ(stats.atmosphere(), 81);
    EXPECT_FALSE(pharaoh.found);

    press(POWER_3);
    // From here just the specials are updated. A full step would already have moved the freed
    // ghost away from the position and velocity checked below.
    simulating = false;
    eachFrame = [this] { building->specials->update(); };
    ASSERT_TRUE(host.runUntil([this] { return pharaoh.found; }, 30));
    // The pivot lands at x = 150 + 10 = 160. The picture is drawn 16 wide and ends there, so its
    // middle is 8 back, at 152; the height works the same way.
    EXPECT_EQ(pharaoh.position, Vector2D(150 + 10 - 8, -615 - 40 - 8));
    EXPECT_EQ(pharaoh.velocity, Vector2D(0, -10));
    EXPECT_EQ(building->ghostList.back(), &pharaoh);

    simulating = true;
    step(40);
    // Using the powers again must not kill him twice: the atmosphere stays at 81 and each sound
    // has been played once.
    usePower(POWER_2);
    usePower(POWER_3);
    EXPECT_EQ(stats.atmosphere(), 81);
    EXPECT_EQ(played("Pharaoh Death.mp3").size(), 1u);
    EXPECT_EQ(played("Pharaoh Moan 1.mp3").size(), 1u);
    // Two ghosts are found because the boy, whom the game starts with, is counted as well.
    EXPECT_EQ(std::tuple(stats.killed, stats.people, stats.special, QelGameStats::ghostsFound),
              std::tuple(1, 0, 0, 2));
    EXPECT_GT(pharaoh.position.x, 1000) << "on its way to the clock tower";
}

TEST_F(BuildingSpecialsTest, OneThatWasLeftDyingStandsAgainAndMutters) {
    enter();
    building->specials->checkHauntableTrigger(SmallHouse::COFFIN);
    // Two steps start the animation but do not finish it, so the building is unloaded with him
    // still dying.
    step(2);
    building->specials->unload();
    building->specials->load();

    // The volume depends on the distance, so the ghost is held still at 400 from him for the
    // expected 0.25.
    ghost().position = pharaoh.humanPosition.addNumbers(0, 400);
    ghost().velocity = {};
    host.recordedAudio().clearRecords();
    ASSERT_TRUE(host.runUntil([this] { return !played("Pharaoh speak ").empty(); }, 20000));
    EXPECT_NEAR(played("Pharaoh speak ")[0].options.volume, 0.25, 1e-9);
    EXPECT_FALSE(pharaoh.found);
}

TEST_F(BuildingSpecialsTest, OneThatWasFoundEarlierIsNeverSeenOrHeard) {
    GhostManager::instance().findGhost(Ghost::GHOST_PHARAOH);
    enter();
    building->specials->checkHauntableTrigger(SmallHouse::COFFIN);
    EXPECT_TRUE(std::ranges::none_of(building->specials->layer->children(),
                                     [](const auto& picture) { return picture->visible(); }));
    // He mutters at random, so a short silence would prove little.
    step(3000);
    EXPECT_TRUE(played("Pharaoh").empty());
    EXPECT_EQ(stats.killed, 0);
}

} // namespace
} // namespace qel::test
