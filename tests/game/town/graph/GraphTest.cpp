/*
 * Checks how a Graph sorts a building's verts into rooms, finds routes through them and picks
 * positions along them. Some tests use the ready SmallHouse, others build a network of their own
 * in data with node() and addVert(). A graph is made from the finished data, so nodes, verts and
 * flags are set before graph() is called. Routes come back as linked lists, which idsOf() turns
 * into node ids for comparison.
 */
#include "game/town/graph/Graph.h"

#include "platform/core/Random.h"
#include "support/SmallHouse.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;

// A null path gives an empty list, so tests for a missing route compare with nullptr instead.
std::vector<int> idsOf(const std::unique_ptr<GraphPath>& path) {
    std::vector<int> ids;
    for (const GraphPath* element = path.get(); element; element = element->next.get())
        ids.push_back(element->node->nodeID);
    return ids;
}

class GraphTest : public testing::Test {
protected:
    // Making a graph also fills in the fixture's rooms, which can be read after a temporary graph
    // is gone.
    Graph graph(const BuildingData& of) { return {of, rooms}; }
    // The id is the node's place in the list, so the ids in a test follow the order of its calls:
    // 0, 1, 2 and so on.
    GraphNode* node(double x, double y, int type = GraphNode::NODE) {
        return data.addNode(static_cast<int>(data.nodesList.size()), 1, {x, y}, type);
    }

    std::vector<BuildingRoom> rooms = BuildingRoom::makeAll();
    BuildingData data;
    SmallHouse house;
};

TEST_F(GraphTest, SortsVertsIntoRoomsAndExits) {
    house.parlour->node2->isolated = true;
    EXPECT_THAT(graph(*house.data).exitVerts, ElementsAre(house.exit));
    EXPECT_THAT(rooms[0].verts, ElementsAre(house.hall));
    EXPECT_FALSE(rooms[0].isolated);
    EXPECT_TRUE(rooms[1].isolated);
}

TEST_F(GraphTest, TheCheapestRouteWinsAndOfEqualsTheFirstFound) {
    GraphNode *start = node(0, 0), *a = node(10, 0), *b = node(0, 10), *goal = node(10, 10),
              *far = node(-15, 0);
    for (const auto& [from, to] : {std::pair{start, a}, {start, b}, {b, goal}, {a, goal}})
        data.addVert(from, to);
    // Both ways are 20 long. The one through a wins, though b was joined to the goal first.
    EXPECT_THAT(idsOf(graph(data).findPathNodes(start, goal)), ElementsAre(0, 1, 3));
    EXPECT_THAT(idsOf(graph(data).findPathNodes(start, start)), ElementsAre(0));
    EXPECT_EQ(graph(data).findPathNodes(start, far), nullptr);

    data.addVert(start, far);
    data.addVert(far, goal, GraphVert::TELEPORT);
    // The way to far costs 15, and the 27 or so from there to the goal must not be charged for a
    // teleport, or the old route of 20 would win.
    EXPECT_THAT(idsOf(graph(data).findPathNodes(start, goal)), ElementsAre(0, 4, 3));
}

TEST_F(GraphTest, ARouteLeavesByAnEndOfTheCurrentVertAndEndsAlongTheGoals) {
    const Graph map = graph(*house.data);
    for (const double from : {10, 490})
        for (const double to : {10, 590})
            EXPECT_THAT(idsOf(map.findPathPos({house.hall, from}, {house.parlour, to})),
                        ElementsAre(4, 5, 6));
    EXPECT_THAT(idsOf(map.findPathPos({house.hall, 490}, {house.door, 1})), ElementsAre(4, 5));
    // This vert belongs to the fixture's data and not to the house, so no route leads to it.
    EXPECT_EQ(map.findPathPos({house.hall, 0}, {data.addVert(node(0, 0), node(5, 0)), 0}), nullptr);
}

TEST_F(GraphTest, ALongRouteIsKeptWhole) {
    node(0, 0);
    for (int i = 1; i < 150; ++i) {
        // Fetched before node() appends the next one, as the order in which arguments are
        // evaluated is not fixed.
        GraphNode* last = data.nodesList.back();
        data.addVert(last, node(i * 10, 0));
    }
    // Of the 150 nodes, node 0 is left out, because the route leaves the first vert by node 1.
    EXPECT_EQ(idsOf(graph(data).findPathPos({data.vertsList.front(), 0}, {data.vertsList.back(), 9})).size(),
              149u);
}

TEST_F(GraphTest, TheFirstWindowInRangeIsFoundNotTheNearest) {
    node(0, 0);
    GraphNode *first = node(50, 0, GraphNode::WINDOW), *second = node(5, 0, GraphNode::WINDOW);
    EXPECT_EQ(graph(data).getNearbyWindow({}, 80), first);
    // The range is exclusive: a window exactly 50 away is not within 50.
    EXPECT_EQ(graph(data).getNearbyWindow({}, 50), second);
    EXPECT_EQ(graph(data).getNearbyWindow({}, 5), nullptr);
}

TEST_F(GraphTest, ATeleportIsNeverNearestAndLiesAtItsFirstNode) {
    const std::vector verts{house.teleport, house.hall, house.parlour};
    const GraphPos nearest = GraphVert::getNearestPosition(verts, {700, 20});
    // The teleport comes first in the list and is still passed over. The distance is held to the
    // parlour's end, 600 along.
    EXPECT_EQ(nearest.vert, house.parlour);
    EXPECT_EQ(nearest.dist, 600);
    EXPECT_EQ(house.teleport->getVector2D(0), house.teleport->node1->position);
}

TEST_F(GraphTest, RandomPositionsFollowLengthAndKeepToARectangle) {
    Random::seed(1);
    const std::vector verts{house.door, house.hall};
    int inDoor = 0;
    for (int i = 0; i < 6000; ++i) {
        inDoor += GraphVert::getRandomPosition(verts).vert == house.door;
        const double x = GraphVert::getRandomPositionInRect(verts, {-300, -10, 250, 20}).getVector2D().x;
        ASSERT_TRUE(x >= -300 && x < -50) << x;
    }
    // The door is a sixth of the length: 1000 of the draws, with a standard deviation of 29.
    EXPECT_NEAR(inDoor, 1000, 150);

    // A rectangle that holds no point of the verts gets the 101st draw, and no more are made.
    Random::seed(2);
    const GraphPos outside = GraphVert::getRandomPositionInRect(verts, {});
    const double following = Random::next();
    Random::seed(2);
    GraphPos last;
    for (int draw = 0; draw < 101; ++draw)
        last = GraphVert::getRandomPosition(verts);
    EXPECT_EQ(outside.vert, last.vert);
    EXPECT_EQ(outside.dist, last.dist);
    // Equal only if the search took just as many random numbers as the 101 draws.
    EXPECT_EQ(Random::next(), following);
    EXPECT_EQ(GraphVert::getRandomPositionInRect({}, {}).vert, nullptr);
}

} // namespace
} // namespace qel::test
