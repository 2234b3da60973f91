#include "game/town/buildings/BuildingDoors.h"

#include "support/TownFixture.h"

#include <algorithm>

namespace qel::test {
namespace {

/// Only the doors are stepped, so people stay where they are put.
class BuildingDoorsTest : public TownFixture {
protected:
    BuildingDoorsTest() {
        enter(2);
        simulating = false;
        building->doors->doorSoundLookup[SmallHouse::DOOR_NAME] = "Hatch";
        eachFrame = [this] { building->doors->update(); };
        clearDoorway();
        step(100);
        host.recordedAudio().clearRecords();
    }

    void clearDoorway() {
        place(person(0), house.hall, 0);
        place(person(1), house.hall, 0);
    }

    bool doorShows() const {
        return std::ranges::any_of(building->doors->layer->children(),
                                   [](const auto& picture) { return picture->visible(); });
    }

    int framesUntilShut() {
        int frames = 0;
        for (; doorShows() && frames < 1000; ++frames)
            step();
        return frames;
    }
};

TEST_F(BuildingDoorsTest, StaysOpenWhileAnyoneStandsInItAndSoundsFromWhereItIs) {
    EXPECT_FALSE(doorShows());
    ghost().position = {50, 0};
    place(person(0), house.door, 10);
    place(person(1), house.door, 20);
    step(200);
    EXPECT_TRUE(doorShows());
    ASSERT_EQ(played("sfx/doors/").size(), 1u);
    const auto opening = played("sfx/doors/HatchOpen").at(0).options;
    EXPECT_DOUBLE_EQ(opening.volume, 0.5);
    EXPECT_DOUBLE_EQ(opening.pan, -0.2);

    ghost().position = {-50, 0};
    clearDoorway();
    step();
    EXPECT_EQ(played("sfx/doors/HatchClose").at(0).options.volume, 1);
    EXPECT_NEAR(framesUntilShut(), 30, 2);
}

TEST_F(BuildingDoorsTest, TurnsBackFromWhereItIs) {
    place(person(), house.door, 10);
    step(10);
    clearDoorway();
    EXPECT_NEAR(framesUntilShut(), 12, 3) << "from a third open";

    for (const int framesClosing : {1, 10}) {
        place(person(), house.door, 10);
        step(50);
        clearDoorway();
        step(framesClosing);
        place(person(), house.door, 10);
        step(100);
        clearDoorway();
        EXPECT_NEAR(framesUntilShut(), 31, 2) << "opened again after " << framesClosing;
    }
}

} // namespace
} // namespace qel::test
