/*
 * Drives ghosts step by step and checks steering, facing, locks, usage counts, moans and swapping.
 * Simple tests call update(1) on the controlled ghost directly, while those that need other ghosts
 * or key presses enter a building and let the fixture step it. ghost() gives whichever ghost is
 * under control at that moment, so a test that swaps keeps its own reference to the former one.
 * Ghosts, locks and statistics are shared through statics and the GhostManager.
 */
#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/Steering.h"
#include "mokto/player/MoktoPlayer.h"
#include "support/HauntingFixture.h"

#include <numbers>

namespace qel::test {
namespace {

class GhostTest : public HauntingFixture {
protected:
    // Finds the ghost before looking it up, and moves its home along with it, because a free ghost
    // circles its home and would otherwise drift off towards the old one.
    Ghost& summon(int id, Vector2D place) {
        GhostManager::instance().findGhost(id);
        Ghost& other = *GhostManager::instance().ghostIDLookup[id];
        other.position = other.homePosition = place;
        other.velocity = {};
        building->addGhost(other);
        return other;
    }

    void enterClockTower() {
        building = makeBuilding(stats, Building::BUILDING_CLOCK);
        enter();
    }
};

TEST_F(GhostTest, KeysBeatTheStickUnlessTheyAreSwitchedOff) {
    QelController& controller = QelController::controller;
    controller.moveX.setValue(-1);
    controller.moveY.setValue(-1);
    EXPECT_EQ(readSteering(), Vector2D(-1, 1));
    // With both keys of each pair held, one of them wins instead of the two cancelling out. The
    // keys stay down for the last check, where the stick counts again.
    for (const int code : {key::LEFT, key::RIGHT, key::UP, key::DOWN})
        host.pressKey(code);
    EXPECT_EQ(readSteering(), Vector2D(1, -1));
    controller.directionsDuringGameplay = false;
    EXPECT_EQ(readSteering(), Vector2D(-1, 1));
}

TEST_F(GhostTest, ReachesItsTopSpeedFacesItsWayAndKeepsFacingItAtRest) {
    const Sprite& face = *ghost().facePlayer().graphic;
    ghost().velocity = {};
    ghost().update(1);
    EXPECT_NEAR(face.rotation(), 0, 1e-12);

    host.pressKey(key::RIGHT);
    for (int i = 0; i < 400; ++i)
        ghost().update(1);
    EXPECT_NEAR(ghost().velocity.x, 22.8, 1e-6);

    host.releaseKey(key::RIGHT);
    // So many steps bring the speed down to the limits of a double, and the facing must not be
    // lost when hardly any velocity is left to take it from.
    for (int i = 0; i < 20000; ++i)
        ghost().update(1);
    EXPECT_TRUE(ghost().rotation.equals({0, -1}, 1e-12));
    EXPECT_NEAR(face.rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(GhostTest, TheHeadShowsItsSpeed) {
    for (const auto& [speed, frame] :
         {std::pair{0.0, 1}, {2.4, 1}, {2.5, 2}, {15.9, 10}, {16.0, 11}, {99.0, 11}}) {
        ghost().velocity = {0, speed};
        // Without friction the update keeps the speed just set. The cases fit one frame for each
        // 1.5 above a speed of 1: 16 gives 1 + 15 / 1.5 = 11, where it stays.
        ghost().friction = {1, 1};
        ghost().update(1);
        EXPECT_EQ(ghost().facePlayer().getCurrentFrame("head"), frame) << speed;
    }
}

TEST_F(GhostTest, TheRadialLockReplacesTheOthers) {
    Ghost::radialLock = Ghost::verticalLock = Ghost::rightLock = true;
    Ghost::radialLockRadius = 400;
    // Inside the radius nothing pulls, although the other locks are on too. At 500, which is 100
    // outside, the pull is 2.5 inwards, of which 0.95 is left after the step: -2.375.
    for (const auto& [y, pull] : {std::pair{399.0, 0.0}, {500.0, -2.5 * 0.95}}) {
        ghost().position = {0, y};
        ghost().velocity = {};
        ghost().update(1);
        EXPECT_TRUE(ghost().velocity.equals({0, pull}, 1e-12)) << y;
    }
}

TEST_F(GhostTest, CountsAsUsedAfterSixtyTwoSteps) {
    for (int i = 1; i <= 130; ++i) {
        ghost().update(1);
        ASSERT_EQ(QelGameStats::ghostUsage[Ghost::GHOST_BOY], i / 62) << i;
    }
    // The usage has reached 2 by now, but the same ghost is counted once here.
    EXPECT_EQ(QelGameStats::ghostsUsed, 1);
}

TEST_F(GhostTest, MoansOneMoanAtATimeWhenThereIsNothingToPossess) {
    enter();
    step();
    host.tapKey(POSSESS);
    host.tapKey(POSSESS);
    EXPECT_EQ(played("Boy Moan ").size(), 1u);
    step(60);
    host.tapKey(POSSESS);
    EXPECT_EQ(played("Boy Moan ").size(), 2u);
}

TEST_F(GhostTest, AFreeGhostCirclesItsHomeClockwiseEvenFromRightOnIt) {
    enterClockTower();
    Ghost& chef = summon(Ghost::GHOST_CHEF, {300, -600});
    chef.update(1);
    // Right on its home there is no direction to circle in. A NaN from such a zero vector would
    // also fail this comparison.
    EXPECT_EQ(chef.position, chef.homePosition);

    chef.position.x += 1;
    step(600);
    const Vector2D away = chef.position.subtract(chef.homePosition);
    EXPECT_GT(away.length(), 20);
    EXPECT_LT(away.length(), 80);
    EXPECT_GT(chef.velocity.dotProduct(away.normal()), 0);
}

TEST_F(GhostTest, SwapsWithTheNearestGhostInTheClockTowerOncePerPress) {
    enterClockTower();
    Ghost& boy = ghost();
    summon(Ghost::GHOST_CAPTAIN, {80, -200});
    step();
    EXPECT_EQ(boy.nearGhost, nullptr);

    summon(Ghost::GHOST_NURSE, {60, -200});
    // The chef is nearer than the nurse, who was there first.
    Ghost& chef = summon(Ghost::GHOST_CHEF, {-50, -200});
    step();
    press(POSSESS);
    EXPECT_EQ(&ghost(), &chef);
    EXPECT_FALSE(boy.humanControl);
    EXPECT_EQ(played("Chef Moan ").size(), 1u);

    // Overwritten so that only the saved value can bring the chef back.
    QelGameStats::currentGhost = 0;
    QelGameStats::load();
    EXPECT_EQ(QelGameStats::currentGhost, Ghost::GHOST_CHEF) << "the swap was saved";
}

TEST_F(GhostTest, NeverSwapsElsewhere) {
    enter();
    summon(Ghost::GHOST_CHEF, ghost().position);
    host.tapKey(POSSESS);
    host.tapKey(POSSESS);
    EXPECT_EQ(ghost().ghostID, Ghost::GHOST_BOY);
}

} // namespace
} // namespace qel::test
