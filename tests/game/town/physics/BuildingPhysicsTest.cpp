/*
 * Possesses objects in the small house, pushes them with held keys and checks how each kind moves:
 * fixed, sliding, floating or swinging. Changes to the house data or to a kind come before the
 * building is made, since the objects are built from them. Most tests go through enter() and let
 * the objects settle for some frames before taking one over, while the last one drives the physics
 * by hand to measure its steps. Heights are negative upwards.
 */
#include "game/town/physics/BuildingPhysics.h"

#include "game/town/hauntables/BuildingHauntables.h"
#include "platform/display/Image.h"
#include "support/HauntingFixture.h"

namespace qel::test {
namespace {

class BuildingPhysicsTest : public HauntingFixture {
protected:
    void hold(int code, int frames) {
        host.pressKey(code);
        step(frames);
        host.releaseKey(code);
    }
};

TEST_F(BuildingPhysicsTest, AnImmovableObjectIsPossessedButStays) {
    enter();
    const Hauntable& statue = possess(SmallHouse::STATUE);
    hold(key::RIGHT, 60);
    EXPECT_TRUE(statue.position.equals({-500, -30}, 1e-3));
    EXPECT_EQ(stats.hauntsUsed, 0);
}

TEST_F(BuildingPhysicsTest, ASlidingObjectStaysUprightOnTheFloorAndComesToRest) {
    enter();
    step(70);
    const Hauntable& chair = possess(SmallHouse::CHAIR);
    // Held down for the rest of the test, to show that a sliding object cannot be lifted.
    host.pressKey(key::UP);
    hold(key::RIGHT, 20);
    step(200);
    EXPECT_GT(chair.position.x, -150);
    EXPECT_NEAR(chair.position.y, -30, 0.5);
    EXPECT_EQ(chair.rotation, 0);
    EXPECT_EQ(chair.velocity, Vector2D());
    EXPECT_TRUE(ghost().position.equals(chair.position.addNumbers(10, 0), 1e-6))
        << "the ghost rides on its face";
}

TEST_F(BuildingPhysicsTest, AFloatingObjectLiftsOffHoldsStillForAPowerAndFallsAgain) {
    enter();
    step(70);
    const Hauntable& vase = possess(SmallHouse::VASE);
    hold(key::UP, 50);
    const double height = vase.position.y;
    // It comes to rest at -30, so it has risen by more than 100.
    EXPECT_LT(height, -130);

    // Using a power holds the vase near its height for a while, even though the key has been
    // released. After that it drops back to the floor.
    press(POWER_1);
    step(30);
    EXPECT_NEAR(vase.position.y, height, 12);
    step(300);
    EXPECT_NEAR(vase.position.y, -30, 0.5);
    EXPECT_EQ(vase.velocity, Vector2D());
}

TEST_F(BuildingPhysicsTest, ASwingingObjectTurnsAboutItsOriginNoFurtherThanItIsPushed) {
    house.kind(SmallHouse::LAMP).isSolid = false;
    // A wall box in the way of the swing, which the lamp must pass through.
    house.data->physicsWalls.boxes.push_back({460, -260, 100, 40});
    enter();
    step(70);
    const Hauntable& lamp = possess(SmallHouse::LAMP);

    double widest = 0;
    // Runs on each frame, so the pivot is checked all through the swing and not only at its end.
    // Pushing right turns the lamp to negative angles, so the widest swing is the minimum.
    eachFrame = [&] {
        widest = std::min(widest, lamp.rotation);
        // The picture's pixel at the pivot: 30 across and 70 above its corner, at one and a half times.
        const Point pivot = lamp.unhauntedGraphic->localToParent().apply({45, -105});
        EXPECT_TRUE(Vector2D(450, -340).equals(Vector2D::newFromPoint(pivot), 0.5));
    };
    hold(key::RIGHT, 300);
    EXPECT_LT(widest, -0.4) << "through the wall, as it is not solid";
    EXPECT_GT(widest, -1.2);
    // With the key released, the swing dies down and the lamp hangs straight again.
    step(1500);
    EXPECT_EQ(lamp.velocity, Vector2D());
    EXPECT_NEAR(lamp.rotation, 0, 0.01);
}

TEST_F(BuildingPhysicsTest, ObjectsOfOneKindTakeItsGroupsInOrderAndTheNearestIsChosen) {
    house.kind(SmallHouse::STATUE).instances = 2;
    // The second statue takes this group, in room 3, and the first keeps the one in room 1.
    house.data->physicsHauntableList.push_back({SmallHouse::STATUE, -430, -30, 3, {{-30, -30, 60, 60}}});
    enter();
    const auto& objects = building->hauntables->hauntableList;
    EXPECT_EQ(std::pair(objects[0]->roomID, objects[1]->roomID), std::pair(1, 3));
    EXPECT_EQ(std::pair(stats.hauntablesTotal, stats.hauntsTotal), std::pair(5, 11 + 3));

    // The statues are at -500 and -430. From -470 they are 30 and 40 away, so the first is chosen;
    // from -460 it is the other way round.
    hoverAt({-470, -30});
    EXPECT_EQ(building->physics->overHauntables.size(), 2u);
    EXPECT_EQ(ghost().hauntable, objects[0].get());
    hoverAt({-460, -30});
    EXPECT_EQ(ghost().hauntable, objects[1].get());
    // The box reaches up to -60, so this point, 31 above it, is out of reach.
    hoverAt({-430, -91});
    EXPECT_EQ(ghost().hauntable, nullptr);
}

TEST_F(BuildingPhysicsTest, StepsStartShortAndGrowToTheirFullLength) {
    // Without walls nothing stops the vase, so it falls freely for all 80 steps.
    house.data->physicsWalls.boxes.clear();
    building = makeBuilding(stats);
    building->init(house.data);

    const Hauntable& falling = object(SmallHouse::VASE);
    std::vector<double> seconds;
    for (int i = 0; i < 80; ++i) {
        const double before = falling.position.y;
        building->physics->simulate();
        building->physics->updateHauntablesAndGhost();
        // The distance fallen divided by the new velocity gives back the length of the step.
        seconds.push_back((falling.position.y - before) / falling.velocity.y);
    }
    for (const auto& [index, expected] :
         {std::pair{0, 0.005}, {1, 0.0053}, {66, 0.0248}, {67, 0.025}, {79, 0.025}})
        EXPECT_NEAR(seconds[index], expected, 1e-5) << index;
}

} // namespace
} // namespace qel::test
