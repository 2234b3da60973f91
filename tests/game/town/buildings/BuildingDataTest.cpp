/*
 * Writes the data of a small house to bytes, reads it back and compares, then damages houses one
 * fault at a time and expects the reading to fail. The difficult part is the graph: nodes and
 * verts point at one another, so objects must come back shared and not as copies.
 */
#include "game/town/buildings/BuildingData.h"

#include "support/ClipBuilder.h"
#include "support/FailsWith.h"
#include "support/SmallHouse.h"

namespace qel::test {
namespace {

TEST(BuildingData, ComesBackWithItsGraphShared) {
    const SmallHouse house;
    const Bytes bytes = house.data->getAmfFile();
    EXPECT_EQ(SmallHouse().data->getAmfFile(), bytes) << "addresses must not show in the file";

    const BuildingData read = BuildingData::getFromAmfBytes(bytes, "house.amf");
    EXPECT_EQ(read.getAmfFile(), bytes);
    // Contains compares pointers here, so a node that was read twice, once for the list and once
    // for the vert, would fail even with equal contents.
    for (const GraphVert* vert : read.vertsList) {
        EXPECT_THAT(read.nodesList, testing::Contains(vert->node2));
        EXPECT_EQ(vert->node1->vertTo(vert->node2), vert);
    }
    EXPECT_EQ(read.doorsData->source, "house.amf (doorsData)");
}

TEST(BuildingData, NeedsNothingButItsRoomsAndMayHaveALongChainOfNodes) {
    BuildingData data;
    data.roomsData = makeClip(timeline("", 1));
    GraphNode* last = data.addNode(0, 1, {});
    // Node 0 exists already, so ids 1 to 499 add 499 verts. Each node is reached through the one
    // before, and code that followed them by recursion would go hundreds of levels deep.
    for (int id = 1; id < 500; ++id)
        last = data.addVert(last, data.addNode(id, 1, Vector2D(id, 0)), GraphVert::DOOR)->node2;
    EXPECT_EQ(BuildingData::getFromAmfBytes(data.getAmfFile()).vertsList.size(), 499u);
}

TEST(BuildingData, ABrokenFileIsRefusedByName) {
    // Each entry does one kind of damage and gives a part of the expected message. Some facts are
    // held twice, so shifting a node by 1 or changing the length of a vert is enough to make the
    // data disagree with itself.
    const std::pair<void (*)(SmallHouse&), const char*> cases[] = {
        {[](SmallHouse& h) { h.data->roomsData = nullptr; }, "roomsData is missing"},
        {[](SmallHouse& h) { h.data->wallsData = std::make_shared<MoktoClip>(); }, "wallsData"},
        {[](SmallHouse& h) { h.data->doorsData = makeClip(timeline("", 1)); }, SmallHouse::DOOR_NAME},
        {[](SmallHouse& h) { h.data->nodesList.push_back(nullptr); }, "a node is missing"},
        {[](SmallHouse& h) { h.hall->node2 = nullptr; }, "does not join"},
        {[](SmallHouse& h) { h.hall->roomID = 11; }, "lies in no room"},
        {[](SmallHouse& h) { h.window->roomID = 11; }, "lies in no room"},
        {[](SmallHouse& h) { h.window->position.x += 1; }, "disagrees"},
        {[](SmallHouse& h) { h.teleport->length = 300; }, "disagrees"},
        {[](SmallHouse& h) { h.window->vertLookup.clear(); }, "lookup lacks"},
        {[](SmallHouse& h) { h.window->vertLookup[0].second = h.hall; }, "wrong vert"},
        {[](SmallHouse& h) { h.data->physicsHauntableList[0].room = h.data->rooms + 1; }, "a body of"},
        {[](SmallHouse& h) { h.data->physicsWalls.boxes[0].w = std::nan(""); }, "not finite"},
        {[](SmallHouse& h) { h.data->physicsHauntableList[0].boxes[0].y = 1e30; }, "absurdly large"},
        {[](SmallHouse& h) { h.kind(SmallHouse::VASE).instances = 2; }, "physics group for each"},
        {[](SmallHouse& h) { h.kind(SmallHouse::VASE).hauntableID = 200; }, "id out of range"},
        {[](SmallHouse& h) { h.kind(SmallHouse::VASE).hauntableID = SmallHouse::CHAIR; }, "twice"},
        {[](SmallHouse& h) { h.kind(SmallHouse::VASE).moktoClip = nullptr; }, "no animation"},
        {[](SmallHouse& h) { h.kind(SmallHouse::VASE).powers[0].powerID = 4; }, "power id"},
    };
    for (const auto& [damage, fault] : cases) {
        // A fresh house for each case, or the first fault would hide the later ones.
        SmallHouse house;
        damage(house);
        // The message must name the file as well as the fault, so that whoever reads it knows
        // which building to look at.
        EXPECT_THAT([&] { BuildingData::getFromAmfBytes(house.data->getAmfFile(), "house.amf"); },
                    testing::AllOf(failsWith("house.amf"), failsWith(fault)));
    }
}

} // namespace
} // namespace qel::test
