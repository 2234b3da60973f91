/*
 * Checks the life of a conversation on one edge: how it begins, takes joiners, passes the talk on,
 * closes up after a leaver and ends. Fear, a jump and a direct call to leaveConversation() are the
 * ways out that are tried. The fixture begins a conversation before each of its tests, and convo()
 * looks it up again at each use, so a null result means that it has ended. Weak pointers show
 * whether a person outlives the list of people without keeping that person alive.
 */
#include "game/data/QelGameStats.h"
#include "support/TownFixture.h"

#include <algorithm>

namespace qel::test {
namespace {

/// Five people in a row in the hall, all heading right. The first has begun talking to the second.
class PersonConvoTest : public TownFixture {
protected:
    PersonConvoTest() {
        enter(5);
        begin();
    }

    void begin() {
        // The five stand at 200, 250, 300, 350 and 400. Only the first looks for a conversation,
        // so the others stay free to join later.
        for (int i = 0; i < 5; ++i)
            place(person(i), house.hall, 200 + 50 * i).direction = 1;
        person(0).lookForConversation();
    }

    PersonConvo* convo() const { return building->people->convoOnVert(house.hall); }
};

TEST_F(PersonConvoTest, PlacesItsMembersApartAndTakesJoinersWhileTheEdgeHasRoom) {
    ASSERT_NE(convo(), nullptr);
    EXPECT_EQ(&convo()->personTalking(), &person(0));
    EXPECT_EQ(person(1).convo, convo());
    EXPECT_TRUE(person(1).isLookingAtPerson());
    // One line has been played, so only the talker has spoken.
    EXPECT_EQ(played("people/Converse").size(), 1u);

    // Persons 2 and 3 get in and person 4 finds the edge full.
    for (int i = 2; i < 5; ++i)
        person(i).lookForConversation();
    EXPECT_EQ(convo()->membersNum(), 4);
    EXPECT_EQ(person(4).convo, nullptr);

    // Targets are compared rather than positions, since members may still be walking to their
    // places.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < a; ++b)
            EXPECT_GE(std::abs(person(a).targetGraphPos().dist - person(b).targetGraphPos().dist), 80);
    }
}

TEST_F(PersonConvoTest, TheTalkerCannotLeaveAndTheLastListenerEndsIt) {
    person(2).lookForConversation();
    // Fear of 45 drives a listener out, as person 1 shows below, but the talker has to stay.
    person(0).setFear(45);
    EXPECT_EQ(convo()->membersNum(), 3);

    person(1).setFear(45);
    EXPECT_EQ(person(1).convo, nullptr);
    EXPECT_EQ(&convo()->personTalking(), &person(0));

    // This leaves the talker with nobody to talk to, so the conversation ends and the talker is
    // given somewhere to go.
    person(2).leaveConversation();
    EXPECT_EQ(convo(), nullptr);
    EXPECT_EQ(person(0).convo, nullptr);
    EXPECT_TRUE(person(0).hasTarget());
}

TEST_F(PersonConvoTest, TheTalkPassesOnAndStaysWithItsHolderWhenAnEarlierMemberLeaves) {
    person(2).lookForConversation();
    // Calling converse() directly hands the talk around without moving anyone. The limit stops the
    // test from hanging if person 2 never gets its turn.
    for (int calls = 0; &convo()->personTalking() != &person(2); ++calls) {
        ASSERT_LT(calls, 20000);
        convo()->converse();
    }
    // Person 0 comes before the talker, so a talk tied to a place in the order, and not to the
    // person, would change hands here.
    person(0).leaveConversation();
    EXPECT_EQ(convo()->membersNum(), 2);
    EXPECT_EQ(&convo()->personTalking(), &person(2));
}

TEST_F(PersonConvoTest, ATalkerWhoJumpedLastsExactlyAsLongAsTheConversation) {
    const std::weak_ptr<Person> talker = building->people->personList[0];
    // A shocked listener stands still and does not converse, so the talk stays with the jumper.
    Person& listener = person(1);
    listener.isShocked = true;
    listener.shockedType = 1;
    // Long enough to outlast the 60 steps below.
    listener.shockedCount = 1000;
    // Moved away and made incurious so that none of them joins and takes over the talk.
    for (int i = 2; i < 5; ++i)
        place(person(i), house.cellar, 10).curiosity = 0;
    person(0).jump(*house.window);

    step(60);
    EXPECT_EQ(stats.jumped, 1);
    // The jump has been counted, yet the jumper still exists because it is the talker. It goes
    // when its only listener leaves and the conversation ends.
    ASSERT_FALSE(talker.expired());
    ASSERT_EQ(&convo()->personTalking(), talker.lock().get());

    listener.leaveConversation();
    EXPECT_TRUE(talker.expired());
}

TEST_F(PersonConvoTest, TheGapIsClosedByThoseBeforeTheLeaverOrByThoseAfterIt) {
    const double length = house.hall->length;
    int earlierClosed = 0;
    int laterClosed = 0;
    // Twenty conversations see each side close up, but for once in half a million runs (2 in 2^20).
    for (int round = 0; round < 20; ++round) {
        // The first round uses the conversation that the constructor began.
        if (round > 0)
            begin();
        person(2).lookForConversation();
        person(3).lookForConversation();
        ASSERT_EQ(convo()->membersNum(), 4);
        double before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = person(i).targetGraphPos().dist;

        person(2).leaveConversation();
        ASSERT_EQ(convo()->membersNum(), 3);
        const auto where = [&](int i) { return person(i).targetGraphPos().dist; };
        // About 100 along, as far as the edge goes.
        const auto movedBy = [&](int i, double sign) {
            // Both bounds are clamped to the edge. A member at 30 moving back gets -65 and -75,
            // which both become 0, so only 0 passes. Moving back also makes low the larger of the
            // two, hence the min and max below.
            const double low = std::clamp(before[i] + sign * 95, 0.0, length);
            const double high = std::clamp(before[i] + sign * 105, 0.0, length);
            return where(i) >= std::min(low, high) && where(i) <= std::max(low, high);
        };
        // If person 0's target moved, those before the gap stepped forward and person 3 must not
        // have moved. Otherwise person 3 stepped back and the first two stayed.
        if (where(0) != before[0]) {
            ++earlierClosed;
            EXPECT_TRUE(movedBy(0, 1) && movedBy(1, 1)) << where(0) << " " << where(1);
            EXPECT_EQ(where(3), before[3]);
        } else {
            ++laterClosed;
            EXPECT_EQ(where(1), before[1]);
            EXPECT_TRUE(movedBy(3, -1)) << before[3] << " to " << where(3);
        }

        // Ends the conversation, so that begin() can start a new one in the next round.
        person(1).leaveConversation();
        person(3).leaveConversation();
        ASSERT_EQ(convo(), nullptr);
    }
    EXPECT_GT(earlierClosed, 0);
    EXPECT_GT(laterClosed, 0);
}

using ShortEdgeTest = TownFixture;

// An edge of 90 is the shortest to talk on, and has room for 0.72 members: the pair that begins stays two.
TEST_F(ShortEdgeTest, AnEdgeOfNinetyHoldsAConversationOfItsFoundingPairAlone) {
    const auto edge = [this](int firstID, double length) {
        // The ID sets the height, so the two edges lie apart at 320 and 322.
        const double y = 300 + firstID;
        return house.data->addVert(house.data->addNode(firstID, 5, {300, y}),
                                   house.data->addNode(firstID + 1, 5, {300 + length, y}));
    };
    GraphVert* const shorter = edge(20, 89);
    GraphVert* const shortest = edge(22, 90);
    enter(3);
    for (GraphVert* vert : {shorter, shortest}) {
        // At 10, 45 and 80, all three fit on either edge, so only its length decides whether they
        // talk.
        for (int i = 0; i < 3; ++i)
            place(person(i), vert, 10 + 35 * i).direction = 1;
        person(0).lookForConversation();
        person(2).lookForConversation();
        const PersonConvo* held = building->people->convoOnVert(vert);
        ASSERT_EQ(held != nullptr, vert == shortest) << vert->length;
        if (held) {
            EXPECT_EQ(held->membersNum(), 2);
            EXPECT_EQ(person(2).convo, nullptr);
        }
    }
}

TEST_F(PersonConvoTest, MembersGoWithTheBuildingAndStopCountingAsFreaked) {
    const std::weak_ptr<Person> talker = building->people->personList[0];
    person(0).setFear(95);
    // Person 0 is in the conversation and person 4 is not, so the counter must drop for members
    // and others alike.
    person(4).setFear(95);
    EXPECT_EQ(QelGameStats::currentFreaked, 2);

    building->destroy();
    // A conversation still going on must not keep its members alive once the building is gone.
    EXPECT_TRUE(talker.expired());
    EXPECT_EQ(QelGameStats::currentFreaked, 0);
    EXPECT_EQ(Person::moktoClip, nullptr);
}

} // namespace
} // namespace qel::test
