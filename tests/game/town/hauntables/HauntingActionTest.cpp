/*
 * Plays through possessing an object: entering and leaving it, using its powers, pushing it, and
 * the sounds, statistics and scares that follow. possess() and press() from the fixture act
 * through the keyboard and the simulation, so each test reads the state that the ghost, the object
 * and the building have reached. Changes to an object's kind or to the configuration are mostly
 * made before enter(). Tests that must keep people still turn simulating off and update only the
 * ghost through eachFrame.
 */
#include "game/QelConfig.h"
#include "game/data/QelGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"
#include "support/HauntingFixture.h"

namespace qel::test {
namespace {

class HauntingActionTest : public HauntingFixture {
protected:
    /// Presses the key and counts the steps for which the object then shows a power.
    int stepsShown(const Hauntable& haunted, int code) {
        press(code);
        int steps = 0;
        for (; haunted.displayState() >= Hauntable::DISPLAY_HAUNTING_FIRST && steps < 1000; ++steps)
            step();
        return steps;
    }
};

TEST_F(HauntingActionTest, EntersAnObjectAndCanLeaveItFromTheTenthStep) {
    enter();
    // Set before entering, so that the object can be seen to take over this face below.
    ghost().hauntableFace = 7;
    Hauntable& statue = object(SmallHouse::STATUE);
    hoverAt(statue.position);
    press(POSSESS);
    EXPECT_TRUE(ghost().haunting);
    EXPECT_FALSE(ghost().faceVisible());

    step(8);
    EXPECT_FALSE(statue.unhauntedGraphic->visible());
    EXPECT_EQ(statue.hauntedPlayer->graphic->parent(), building->hauntables->activeLayer.get());
    EXPECT_EQ(statue.hauntedPlayer->getCurrentFrame("inner.$face"), 7);
    EXPECT_EQ(building->camera.springConst, 0.4);
    // One step too early to leave, so this press is ignored; the next one, a step later, gets the
    // ghost out.
    press(POSSESS);
    EXPECT_TRUE(ghost().haunting);

    press(POSSESS);
    EXPECT_FALSE(ghost().haunting);
    EXPECT_TRUE(ghost().faceVisible() && statue.unhauntedGraphic->visible());
    EXPECT_EQ(building->hauntables->activeLayer->numChildren(), 0);
    EXPECT_EQ(building->camera.springConst, 0.7);
    EXPECT_EQ(played("Boy Unpossess.mp3").size(), 1u);

    possess(SmallHouse::STATUE);
    // Possessing the same statue twice counts once, while its usage below goes up by one for every
    // 12 steps: 120 / 12 = 10.
    EXPECT_EQ(stats.hauntablesPossessed, 1);
    const int usage = QelGameStats::hauntableUsage[SmallHouse::STATUE];
    step(120);
    EXPECT_EQ(QelGameStats::hauntableUsage[SmallHouse::STATUE], usage + 10);
}

TEST_F(HauntingActionTest, OnTheConsoleOnePressLeavesWithoutEnteringAgainAndPushesAreStronger) {
    // Must be set before the building is entered.
    QelConfig::TARGETING_30_FPS = true;
    enter();
    const Hauntable& lamp = possess(SmallHouse::LAMP);
    press(key::LEFT);
    EXPECT_DOUBLE_EQ(lamp.force.x, -22 * 1.01 * lamp.mass);
    press(POSSESS);
    EXPECT_FALSE(ghost().haunting);
    EXPECT_EQ(lamp.force, Vector2D());
}

TEST_F(HauntingActionTest, SwitchingTheObjectsOffForcesTheGhostOutOnceItsPowerIsOver) {
    enter();
    possess(SmallHouse::STATUE);
    // With leaving disabled the press below does nothing, yet switching the objects off still
    // drives the ghost out.
    ghost().leavingEnabled = false;
    press(POSSESS);
    press(POWER_1);
    building->hauntables->enabled = false;
    // The power is still running after these steps, and the ghost may not be thrown out in the
    // middle of it.
    step(37);
    EXPECT_TRUE(ghost().haunting);
    step(2);
    EXPECT_FALSE(ghost().haunting);
    EXPECT_EQ(ghost().hauntable, nullptr);
}

TEST_F(HauntingActionTest, APowerNeedsItsAtmosphereAndItsAnimationAndLastsItsLength) {
    auto& powers = house.kind(SmallHouse::COFFIN).powers;
    // A length of 0 still shows the power for one step.
    powers[0].length = 0;
    // The object has no animation for this id, so even a full atmosphere does not bring the power
    // on.
    powers[2].powerID = 4;
    enter();
    const Hauntable& coffin = possess(SmallHouse::COFFIN);

    EXPECT_EQ(stepsShown(coffin, POWER_1), 1);
    stats.setAtmosphere(39.9);
    EXPECT_EQ(stepsShown(coffin, POWER_2), 0);
    stats.setAtmosphere(40);
    EXPECT_EQ(stepsShown(coffin, POWER_2), 37);
    stats.setAtmosphere(100);
    EXPECT_EQ(stepsShown(coffin, POWER_3), 0);

    host.pressKey(POWER_2);
    EXPECT_EQ(stepsShown(coffin, POWER_1), 1) << "the first of two pressed together";
    // POWER_1 ran twice and POWER_2 once, so repeats are not counted. The single crack below
    // therefore belongs to POWER_2.
    EXPECT_EQ(stats.hauntsUsed, 2);
    EXPECT_EQ(played("SMASH CRACK").size(), 1u);
}

TEST_F(HauntingActionTest, ADelayedSoundOutlivesTheBuilding) {
    enter();
    stats.setAtmosphere(40);
    possess(SmallHouse::STATUE);
    press(POWER_2);
    const double pressed = host.now();
    // Stops the fixture from stepping the building that is about to be destroyed; only the host's
    // clock runs on, and the sound is due 500 after the press.
    simulating = false;
    building->destroy();
    building.reset();
    step(60);
    EXPECT_NEAR(played("sfx/hauntables/SMASH CRACK.mp3").at(0).time, pressed + 500, 1);
}

TEST_F(HauntingActionTest, TheMoveSoundAndPictureRunWhileTheObjectIsPushed) {
    enter();
    const Hauntable& chair = possess(SmallHouse::CHAIR);
    for (const std::size_t round : {0, 1}) {
        host.pressKey(key::RIGHT);
        step(20);
        // A second push starts the sound afresh, but the pushes count as one haunt in the end.
        ASSERT_EQ(played("WOOD CREAK").size(), round + 1);
        const auto creak = played("WOOD CREAK").back().playback;
        EXPECT_TRUE(creak->isPlaying());
        EXPECT_EQ(chair.displayState(), Hauntable::DISPLAY_FLOATING);

        host.releaseKey(key::RIGHT);
        step();
        EXPECT_FALSE(creak->isPlaying());
        EXPECT_EQ(chair.displayState(), Hauntable::DISPLAY_POSSESSED);
    }
    EXPECT_EQ(stats.hauntsUsed, 1);
}

TEST_F(HauntingActionTest, ScaresOnlyItsRoomAndBringsOnTheVignetteWithAStrongScareOfACrowd) {
    auto& powers = house.kind(SmallHouse::STATUE).powers;
    // The limit is exclusive: a strength of 60 brings on no vignette even with three people
    // scared, 61 does.
    powers[0].strength = 60;
    powers[1].strength = 61;
    powers[0].volume = powers[1].volume = 100;
    int vignettes = 0;
    GameScreen::playVignette = [&] { ++vignettes; };
    enter(4);
    stats.setAtmosphere(40);
    possess(SmallHouse::STATUE);
    simulating = false;
    eachFrame = [] { ghost().update(1); };

    // Puts the first people of the given number in the hall with the statue and the rest next
    // door, then returns how many vignettes the power brought on and sets the count back to 0.
    const auto scare = [&](int code, int crowd) {
        for (int i = 0; i < 4; ++i) {
            place(person(i), i < crowd ? house.hall : house.parlour, 100);
            // Scares use this factor up, so it is renewed for each round.
            person(i).firstScareFactor = 1.5;
        }
        press(code);
        // Long enough for the whole power, which shows for fewer than 40 steps.
        step(40);
        return std::exchange(vignettes, 0);
    };
    EXPECT_EQ(scare(POWER_1, 3), 0);
    EXPECT_GT(person(2).fear(), 60);
    EXPECT_EQ(person(3).fear(), 0);
    EXPECT_EQ(scare(POWER_2, 0), 0);
    EXPECT_EQ(scare(POWER_2, 3), 1);
}

TEST_F(HauntingActionTest, APushBringsOnTheVignetteOnlyAboveAMoveStrengthOf600) {
    int vignettes = 0;
    GameScreen::playVignette = [&] { ++vignettes; };
    enter(6);
    const Hauntable& chair = possess(SmallHouse::CHAIR);
    simulating = false;
    eachFrame = [] { ghost().update(1); };

    // Three fresh people just behind the chair, each given well over a third of 90 by one push; the
    // others wait in the next room.
    int round = 0;
    for (const double moveStrength : {600.0, 610.0}) {
        house.kind(SmallHouse::CHAIR).moveStrength = moveStrength;
        for (int i = 0; i < 6; ++i) {
            place(person(i), house.parlour, 300);
            person(i).direction = -1;
        }
        // People 0 to 2 are used in the first round and 3 to 5 in the second, because fear from
        // the first would spoil the comparison.
        const int first = 3 * round;
        for (int i = first; i < first + 3; ++i) {
            place(person(i), house.hall, 320 + 5 * (i - first)).direction = 1;
            person(i).bravery = 1;
            ASSERT_TRUE(person(i).canSee(chair.facePos) && person(i).fear() == 0);
        }
        press(key::RIGHT);
        // The crowd is frightened enough in both rounds, so the move strength alone decides about
        // the vignette.
        EXPECT_GT(person(first).fear() + person(first + 1).fear() + person(first + 2).fear(), 90)
            << moveStrength;
        EXPECT_EQ(std::exchange(vignettes, 0), moveStrength > 600 ? 1 : 0) << moveStrength;
        ++round;
    }
}

} // namespace
} // namespace qel::test
