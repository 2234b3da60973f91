/*
 * Checks who the current ghost is and what becomes of it when something is taken away: the game,
 * its building or the object that it haunts. GhostManager is a single shared instance that works
 * together with QelGameStats, so the order in which the two are reset matters. The tests with the
 * chair leave a key pressed and use the movement that follows as proof that the ghost is free.
 */
#include "game/town/ghosts/GhostManager.h"

#include "game/data/QelGameStats.h"
#include "support/HauntingFixture.h"

namespace qel::test {
namespace {

class GhostManagerTest : public HauntingFixture {
protected:
    /// Answers the playback of the chair's move sound.
    std::shared_ptr<Playback> pushTheChair() {
        enter();
        possess(SmallHouse::CHAIR);
        // The key stays down after this returns, and expectFloating needs that to see the ghost
        // move.
        host.pressKey(key::RIGHT);
        step(2);
        // The tests go on to remove the building, so no further step may update it.
        simulating = false;
        return played("WOOD CREAK").at(0).playback;
    }

    void expectFloating() {
        EXPECT_FALSE(ghost().haunting);
        EXPECT_TRUE(ghost().faceVisible());
        EXPECT_EQ(ghost().hauntable, nullptr);
        // With RIGHT still held, ten updates must carry a free ghost more than 20 to the right;
        // one still tied to its object would lag behind.
        const double x = ghost().position.x;
        for (int i = 0; i < 10; ++i)
            ghost().update(1);
        EXPECT_GT(ghost().position.x, x + 20);
    }

    GhostManager& roster = GhostManager::instance();
};

TEST_F(GhostManagerTest, ANewGameForgetsWhoWasFoundAndWhereTheyWereSent) {
    Ghost& pharaoh = *roster.ghostNameLookup.at("pharaoh");
    const Vector2D towardsTheTower = pharaoh.leavePosition;
    EXPECT_NEAR(towardsTheTower.x, 2853.33, 0.01);

    roster.findGhost(Ghost::GHOST_PHARAOH);
    // Finding him a second time must not count again: the boy and the pharaoh make 2.
    roster.findGhost(Ghost::GHOST_PHARAOH);
    roster.setGhost(Ghost::GHOST_PHARAOH);
    // While the statistics still describe the running game, a reset brings back the boy but keeps
    // who was found. Forgetting takes the statistics' reset first, as below.
    roster.reset();
    EXPECT_EQ(QelGameStats::ghostsFound, 2);
    EXPECT_TRUE(pharaoh.found);
    EXPECT_EQ(ghost().ghostID, Ghost::GHOST_BOY);
    EXPECT_EQ(pharaoh.leavePosition, Vector2D(-2000, -400));

    QelGameStats::reset();
    roster.reset();
    EXPECT_FALSE(pharaoh.found);
    EXPECT_EQ(pharaoh.leavePosition, towardsTheTower);
}

TEST_F(GhostManagerTest, AGuestTakesTheCurrentGhostsPlaceAndLeavesUpwards) {
    enter();
    // The reference is kept because ghost() answers whoever is current, which changes below.
    Ghost& boy = ghost();
    // Replacing a ghost by itself does nothing, which the missing log line shows.
    roster.replaceGhost(Ghost::GHOST_BOY);
    EXPECT_FALSE(host.logged("replaceGhost"));

    roster.replaceGhost(Ghost::GHOST_OVREL);
    Ghost& ovrel = ghost();
    EXPECT_TRUE(host.logged("[GhostManager.replaceGhost] boy ovrel false true"));
    // A second guest sends the first one away, upwards to -5000, and takes the boy's position. The
    // list therefore holds two ghosts and not three, and guests do not count as found.
    roster.replaceGhost(Ghost::GHOST_QUIMB);
    EXPECT_EQ(ghost().position, boy.position);
    EXPECT_EQ(building->ghostList, (std::vector{&boy, &ghost()}));
    EXPECT_EQ(ovrel.homePosition, Vector2D(0, -5000));
    EXPECT_EQ(QelGameStats::ghostsFound, 1);
}

TEST_F(GhostManagerTest, AGhostFloatsOnInSilenceWhenItsBuildingIsDestroyed) {
    const auto creak = pushTheChair();
    EXPECT_TRUE(creak->isPlaying());
    // The creak must stop with the building, and no sound of leaving the object may be played.
    building->destroy();
    EXPECT_FALSE(creak->isPlaying());
    EXPECT_TRUE(played("Unpossess").empty());
    EXPECT_EQ(ghost().building, nullptr);
    expectFloating();
}

TEST_F(GhostManagerTest, AGhostFloatsOnWhenItsBuildingJustGoes) {
    pushTheChair();
    // Here destroy is not called first. The ghost must not be left pointing at a building or an
    // object that is gone.
    building.reset();
    EXPECT_EQ(ghost().building, nullptr);
    expectFloating();
}

TEST_F(GhostManagerTest, AnObjectThatIsLeftWhileItLoadsStaysAtRest) {
    enter();
    Hauntable& chair = object(SmallHouse::CHAIR);
    ghost().pushAction(chair.hauntingAction);
    ASSERT_TRUE(chair.isLoading);
    // The ghost leaves before the chair has loaded. The ten steps give a late end of loading the
    // chance to pull it back in, which must not happen.
    roster.leaveHauntables();
    step(10);
    EXPECT_FALSE(ghost().haunting || chair.isLoading || chair.isHaunted);
    EXPECT_EQ(building->camera.springConst, 0.7);
    // Leaving early must not spoil the chair, so it can still be possessed afterwards.
    possess(SmallHouse::CHAIR);
}

} // namespace
} // namespace qel::test
