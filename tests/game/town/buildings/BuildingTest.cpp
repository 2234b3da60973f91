/*
 * Runs a whole building through loading, unloading, scrolling and destruction. Loading reports
 * through a callback, and the tests switch simulating off while the building is not loaded. The
 * sky and the ground are static and shared by all buildings, so their parent and position tell
 * which building has them and where it has scrolled to.
 */
#include "framework/texture/TextureManager.h"
#include "game/town/buildings/BuildingBackground.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/buildings/BuildingSpecials.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "platform/display/Image.h"
#include "support/Allocations.h"
#include "support/HauntingFixture.h"

namespace qel::test {
namespace {

class BuildingTest : public HauntingFixture {
protected:
    // Listed from the back to the front, as children are drawn in this order. A layer added twice
    // or in the wrong place makes the comparison fail.
    Sprite::Children expectedLayers() const {
        const Building& b = *building;
        return {Building::sky,
                Building::ground,
                b.background->roomsBG2Layer,
                b.people->background2Layer,
                b.background->roomsBGLayer,
                b.people->background1Layer,
                b.background->roomsLayer,
                b.hauntables->inactiveLayer,
                b.hauntables->activeLayer,
                b.specials->layer,
                b.people->foregroundLayer,
                b.doors->layer,
                b.background->foregroundLayer,
                b.ghostLayer,
                b.background->wallsLayer};
    }
};

TEST_F(BuildingTest, StacksEachLayerOnceHoweverOftenItIsLoaded) {
    // Without animal data there are no animal layers, which the expected list does not contain.
    house.data->animalsBackData = house.data->animalsFrontData = nullptr;
    enter();
    EXPECT_EQ(building->children(), expectedLayers());

    simulating = false;
    building->unloadBuilding();
    EXPECT_THROW(TextureManager::getTextureList("houseFore", "w"), Error) << "the atlas is unloaded";
    // Counted rather than flagged, so that a second callback would show.
    int loads = 0;
    building->loadBuilding([&] { ++loads; });
    step(20);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(building->children(), expectedLayers());
}

TEST_F(BuildingTest, ReadsItsFileAndRunsFromOneAtlasWithOnlyItsRooms) {
    // The data holds the rooms and nothing else, which is the least that a building file may
    // contain.
    BuildingData bare;
    bare.roomsData = house.data->roomsData;
    assets.write("town/buildings/shed/buildingData.amf", asText(bare.getAmfFile()));
    assets.writeAtlas("shedFore", AssetTree::numbered("r", 2));
    TextureManager::addAtlas("shedFore", "shedFore", {"r"});

    building = std::make_shared<Building>(Building::BUILDING_TUTORIAL, "shed", stats, true, false, false);
    // Without data passed in, init reads the file written above, which it finds by the name shed.
    building->init();
    building->loadBuilding([this] { simulating = true; });
    // Checked before any step is made, so the callback has to come from within loadBuilding
    // itself.
    ASSERT_TRUE(simulating);
    step(3);
    EXPECT_EQ(building->atlasNameBack, "shedFore");
    EXPECT_GE(building->childIndex(*building->background->roomsLayer), 0);
    EXPECT_EQ(Building::sky->parent(), nullptr);
}

TEST_F(BuildingTest, HoldsTheGhostInWhereItHasNoNeighbourAndScrollsWithIt) {
    const auto neighbour = makeBuilding(stats, Building::BUILDING_HOSPITAL, "next");
    building = makeBuilding(stats);
    building->buildingRight = neighbour.get();
    enter();

    host.pressKey(key::LEFT);
    host.pressKey(key::DOWN);
    step(400);
    // The spring holds the ghost where it matches the steering, 120 beyond the lock's edge.
    EXPECT_NEAR(ghost().position.x, -1020, 1);
    EXPECT_NEAR(ghost().position.y, 520, 1);
    // The building moves against the camera: 360 to the right means that the view is centred on
    // -360.
    EXPECT_EQ((Point{building->x(), building->y()}), (Point{360, -140}));
    // The left edge of the view lies at -360 minus half the width, and the ground starts 100
    // further out so that it covers the edge.
    EXPECT_DOUBLE_EQ(Building::ground->x(), -360 - 100 - ResizableStage::viewport.width / 2);
    // The sky is a child of the building, which has itself moved by 360. Going back by 0.9 of that
    // leaves 36 on the screen, a tenth of the scrolling. Vertically -140 + 98 leaves -42, three
    // tenths.
    EXPECT_DOUBLE_EQ(Building::sky->x(), -0.9 * 360 - 757.5);
    EXPECT_DOUBLE_EQ(Building::sky->y(), 0.7 * 140 - 905.25);

    host.pressKey(key::RIGHT);
    step(200);
    // The neighbour on the right opens that side, so the ghost may go far beyond the house.
    EXPECT_GT(ghost().position.x, 2000);
}

TEST_F(BuildingTest, NeverCallsBackOnceDestroyed) {
    building = makeBuilding(stats);
    building->init(house.data);
    building->loadBuilding([] { ADD_FAILURE(); });
    // Destroyed while still loading. The steps below give a late callback the time to arrive, and
    // it would fail the test.
    building->destroy();
    const auto successor = makeBuilding(stats);
    step(20);
}

TEST_F(BuildingTest, LeavesAnAtlasThatTheNextScreenHasRegistered) {
    enter();
    // Registering the same name again gives a new number. The building must drop its own
    // registrations alone: the first name keeps the new number, while the second, which nobody
    // renewed, goes back to 0.
    const auto fresh = TextureManager::addAtlas("hauntable1", "hauntable1", {"h"});
    simulating = false;
    building->destroy();
    EXPECT_EQ(TextureManager::registration("hauntable1"), fresh);
    EXPECT_EQ(TextureManager::registration("hauntable2"), 0u);
}

TEST_F(BuildingTest, ASteadyStepAllocatesNothing) {
    building = makeBuilding(stats);
    enter();
    // Playing a sound allocates, and the pharaoh mutters in 3% of the stretches: only a quiet one counts.
    const auto allocationsOfSteps = [this]() -> std::size_t {
        // A stretch in which a sound was played is thrown away and another is tried, up to ten
        // times.
        for (int stretch = 0; stretch < 10; ++stretch) {
            // These steps let first-time allocations and the movement settle before the counting
            // starts.
            step(100);
            host.recordedAudio().clearRecords();
            const std::size_t before = allocationCount();
            for (int i = 0; i < 30; ++i) {
                // The building and the ghost are updated directly, so that whatever the host
                // allocates for a frame is not counted.
                building->update();
                ghost().update(1);
            }
            const std::size_t allocations = allocationCount() - before;
            if (played("").empty())
                return allocations;
        }
        ADD_FAILURE() << "no quiet stretch";
        return 0;
    };
    host.pressKey(key::LEFT);
    EXPECT_EQ(allocationsOfSteps(), 0u) << "floating";

    host.releaseKey(key::LEFT);
    possess(SmallHouse::VASE);
    host.pressKey(key::UP);
    EXPECT_EQ(allocationsOfSteps(), 0u) << "pushing an object";
}

} // namespace
} // namespace qel::test
