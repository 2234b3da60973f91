/*
 * Plays the real game in each of four buildings and holds what happens against the baked building
 * data, which is read separately from its file. Each test starts inside its building, because the
 * constructor skips to the town and from there to the building. Play is then driven either through
 * the pilot, who possesses objects and uses their powers, or by setting people's fear and
 * whereabouts directly and running the game until a condition holds. Live state hangs on the
 * current building, so the tests that enter again for each room fetch it anew.
 */
#include "game/data/BuildingStats.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/Graph.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/sound/RecordingOutput.h"
#include "support/Pilot.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qel::test {
namespace {

using testing::IsEmpty;

/// One of the four populated buildings, as baked, in the real game.
class PopulatedBuilding : public testing::TestWithParam<std::string> {
protected:
    PopulatedBuilding() { enter(); }
    // Runs after each test, so a gap the game recorded fails a test whose own checks passed.
    void TearDown() override { EXPECT_THAT(game.gaps, IsEmpty()); }

    void enter() {
        game.skipToTown();
        game.skipTo(plan.id);
    }

    static const auto& objects() { return RealGame::building().hauntables->hauntableList; }

    // The id must belong to an object of the current building, as the search result is
    // dereferenced without a look at the end of the list.
    static Hauntable& object(int id) {
        return **std::ranges::find_if(objects(),
                                      [id](const auto& each) { return each->data.hauntableID == id; });
    }

    static const auto& people() { return RealGame::building().people->personList; }

    // Rooms count from 1 and `roomList` from 0. Everyone leaves their conversation before the
    // first person is placed, so nobody is moved in the middle of one; the old target is then
    // cleared so that it does not outlive the move.
    static void gatherPeopleIn(int room) {
        for (const auto& person : people())
            person->leaveConversation();
        for (const auto& person : people()) {
            person->currentGraphPos =
                GraphVert::getRandomPosition(RealGame::building().roomList[room - 1]->verts);
            person->setTargetGraphPos({});
        }
    }

    // Takes the first physics box of the object's room as the room's whole extent. Room ids count
    // from 1 here too.
    Rect roomOf(const Hauntable& object) const {
        const PhysicsBox& box = data.physicsRoomsList.at(object.roomID - 1).boxes.front();
        return {box.x, box.y, box.w, box.h};
    }

    // Declared before `game` and `data`; the initialiser of `data` reads the plan's name, so it
    // has to exist by then.
    const BuildingPlan& plan = *std::ranges::find(townPlan(), GetParam(), &BuildingPlan::name);
    RealGame game;
    Pilot pilot{game};
    const BuildingData data =
        BuildingData::getFromAmfFile("town/buildings/" + plan.name + "/buildingData.amf");
};

TEST_P(PopulatedBuilding, IsFullyFurnished) {
    EXPECT_THAT(data.rooms, testing::AllOf(testing::Ge(6), testing::Le(10)));
    EXPECT_EQ(data.hauntables.size(), 35u);

    std::size_t powers = 0;
    std::set<int> moveTypes;
    for (const HauntableData& kind : data.hauntables) {
        powers += kind.powers.size();
        moveTypes.insert(kind.moveType);
    }
    EXPECT_GE(powers, 70u);
    EXPECT_EQ(moveTypes.size(), 4u);
    for (int room = 1; room <= data.rooms; ++room) {
        // Rooms are numbered from 1 in the physics groups as well, so the loop's number is
        // compared as it is.
        const auto count = std::ranges::count(data.physicsHauntableList, room, &PhysicsGroup::room);
        EXPECT_TRUE(count >= 3 && count <= 6) << "room " << room << " has " << count << " objects";
    }
}

TEST_P(PopulatedBuilding, ObjectsStayWhereTheyWerePut) {
    game.runSeconds(60);
    for (const auto& object : objects()) {
        // Unlike room ids, `physicsID` is used as an index without subtracting one. The expected
        // place is the group's position plus the object's centre; a little settling, under 3 units
        // in a minute, is allowed.
        const PhysicsGroup& placed = data.physicsHauntableList[object->physicsID];
        EXPECT_LT(Vector2D::distance(object->position, object->center.addNumbers(placed.x, placed.y)), 3)
            << placed.id;
        EXPECT_NEAR(object->rotation, 0, 0.02) << placed.id;
    }
}

TEST_P(PopulatedBuilding, EveryObjectCanBePossessedAndEveryPowerPlays) {
    BuildingStats& stats = RealGame::building().stats;
    stats.setAtmosphere(100);
    for (const auto& object : objects()) {
        SCOPED_TRACE(object->data.hauntableID);
        ASSERT_TRUE(pilot.possess(*object));
        for (const HauntPower& power : object->data.powers) {
            // Without this, a sound left over from an earlier power with the same effect would
            // satisfy the check below.
            game.host.recordedAudio().clearRecords();
            // The pilot counts powers from 0, while the ids in the data and in the lookup of used
            // haunts count from 1.
            pilot.usePower(power.powerID - 1);
            EXPECT_TRUE(stats.hauntsUsedLookup[object->data.hauntableID][power.powerID]) << power.powerName;
            EXPECT_TRUE(game.host.recordedAudio().last("sfx/hauntables/" + power.sound + ".mp3"))
                << power.powerName;
        }
    }
}

TEST_P(PopulatedBuilding, PushedObjectsMoveButStayInTheirRooms) {
    for (const auto& object : objects()) {
        if (object->data.moveType == Hauntable::MOVE_NONE)
            continue;
        SCOPED_TRACE(object->data.hauntableID);
        ASSERT_TRUE(pilot.possess(*object));
        const Vector2D start = object->position;
        // The object is not put back between directions, so this is the greatest distance from the
        // first position over all 600 frames. One direction that works is enough; the others may
        // be blocked.
        double farthest = 0;
        for (const Control way : {Control::Up, Control::Left, Control::Right, Control::Down}) {
            pilot.hold(way);
            for (int frame = 0; frame < 150; ++frame) {
                game.host.runFrames();
                farthest = std::max(farthest, Vector2D::distance(object->position, start));
                // Checked after each frame, so an object that leaves its room and comes back still
                // fails. It is the object's position that must stay inside, not its outline.
                ASSERT_TRUE(roomOf(*object).contains(object->position.x, object->position.y));
            }
            pilot.letGo();
        }
        EXPECT_GT(farthest, 15);
    }
}

TEST_P(PopulatedBuilding, EverySpecialIsFreedByItsTrigger) {
    RealGame::building().stats.setAtmosphere(100);
    for (const int id : plan.specialsList) {
        const Ghost& special = *GhostManager::instance().ghostIDLookup[id];
        const Hauntable& trigger = object(special.hauntableTrigger);
        ASSERT_TRUE(pilot.possess(trigger));
        // Shows that neither possessing the trigger nor freeing an earlier special has already
        // freed this one; otherwise the wait below would end at once and prove nothing.
        ASSERT_FALSE(special.found);
        // The trigger is the object's last power: with three powers, index 2.
        pilot.usePower(static_cast<int>(trigger.data.powers.size()) - 1);
        game.runUntil([&] { return special.found; }, special.ghostName, 5);
        EXPECT_LT(Vector2D::distance(special.position, special.humanPosition), 300) << special.ghostName;
    }
    EXPECT_EQ(RealGame::building().stats.special, 0);
}

TEST_P(PopulatedBuilding, EveryonePanickedInAnyRoomGetsOutByADoor) {
    for (int room = 1; room <= data.rooms; ++room) {
        SCOPED_TRACE(room);
        // The previous round emptied the building, so each room needs a fresh visit. The people
        // and `stats` are taken after it because they belong to the building just entered.
        enter();
        gatherPeopleIn(room);
        const BuildingStats& stats = RealGame::building().stats;
        const int everyone = stats.regular;
        const auto allGone = [&] {
            for (const auto& person : people()) {
                // Runs again while the game waits, so anyone who has calmed down before reaching a
                // door is frightened anew.
                if (person->fear() < Person::FEAR_NERVOUS)
                    person->setFear(Person::FEAR_PANICKED + 2);
            }
            return stats.regular == 0;
        };
        EXPECT_NO_THROW(game.runUntil(allGone, "people to leave", 600));
        // Leaps from windows do not add to `scared`, as the next test shows, so a full count means
        // that everyone went by a door.
        EXPECT_EQ(stats.scared, everyone);
    }
}

// Whether the frantic pass a window is chance, so here each is sent to one, and must get there and leap.
TEST_P(PopulatedBuilding, EveryWindowCanBeLeaptFromAndReachedFromAnyRoom) {
    // Indices, not nodes: they are found in the baked data and used on the live graph, which
    // relies on both listing their nodes in the same order.
    std::vector<std::size_t> windows;
    for (std::size_t index = 0; index < data.nodesList.size(); ++index) {
        if (data.nodesList[index]->type == GraphNode::WINDOW)
            windows.push_back(index);
    }
    for (int room = 1; room <= data.rooms; ++room) {
        SCOPED_TRACE(room);
        enter();
        gatherPeopleIn(room);
        // Starts empty for each room, so the windows must all be reached again from every room.
        std::set<const GraphNode*> leaptFrom;
        const auto allGone = [&] {
            for (const auto& person : people()) {
                const Graph& graph = *RealGame::building().graph;
                // Someone already leaping is only recorded, and is not sent back to running.
                if (person->isJumping) {
                    leaptFrom.insert(graph.getNearbyWindow(person->position, 50));
                    continue;
                }
                person->setFear(100);
                person->isLeaving = false;
                // Spreads people over the windows by id: with four windows, person 6 goes to the
                // one at index 2. The ids present must cover every remainder, or a window gets
                // nobody and the count below falls short.
                person->runUp(*graph.nodesList[windows[person->personID % windows.size()]]);
            }
            return people().empty();
        };
        EXPECT_NO_THROW(game.runUntil(allGone, "people to leap", 120));
        EXPECT_EQ(RealGame::building().stats.scared, 0);
        // A null is stored when no window was within 50 units of someone in mid-leap; it must not
        // count as a window.
        leaptFrom.erase(nullptr);
        EXPECT_EQ(leaptFrom.size(), windows.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Town, PopulatedBuilding, testing::Values("museum", "hospital", "theatre", "ship"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace qel::test
