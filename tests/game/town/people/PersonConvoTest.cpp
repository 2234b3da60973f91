#include "game/data/QelGameStats.h"
#include "support/TownFixture.h"

namespace qel::test {
namespace {

/// Five people in a row in the hall, all heading right. The first has begun talking to the second.
class PersonConvoTest : public TownFixture {
protected:
    PersonConvoTest() {
        enter(5);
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
    EXPECT_EQ(played("people/Converse").size(), 1u);

    for (int i = 2; i < 5; ++i)
        person(i).lookForConversation();
    EXPECT_EQ(convo()->membersNum(), 4);
    EXPECT_EQ(person(4).convo, nullptr);

    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < a; ++b)
            EXPECT_GE(std::abs(person(a).targetGraphPos().dist - person(b).targetGraphPos().dist), 80);
    }
}

TEST_F(PersonConvoTest, TheTalkerCannotLeaveAndTheLastListenerEndsIt) {
    person(2).lookForConversation();
    person(0).setFear(45);
    EXPECT_EQ(convo()->membersNum(), 3);

    person(1).setFear(45);
    EXPECT_EQ(person(1).convo, nullptr);
    EXPECT_EQ(&convo()->personTalking(), &person(0));

    person(2).leaveConversation();
    EXPECT_EQ(convo(), nullptr);
    EXPECT_EQ(person(0).convo, nullptr);
    EXPECT_TRUE(person(0).hasTarget());
}

TEST_F(PersonConvoTest, TheTalkPassesOnAndStaysWithItsHolderWhenAnEarlierMemberLeaves) {
    person(2).lookForConversation();
    for (int calls = 0; &convo()->personTalking() != &person(2); ++calls) {
        ASSERT_LT(calls, 20000);
        convo()->converse();
    }
    person(0).leaveConversation();
    EXPECT_EQ(convo()->membersNum(), 2);
    EXPECT_EQ(&convo()->personTalking(), &person(2));
}

TEST_F(PersonConvoTest, ATalkerWhoJumpedLastsExactlyAsLongAsTheConversation) {
    const std::weak_ptr<Person> talker = building->people->personList[0];
    Person& listener = person(1);
    listener.attention = 0;
    for (int i = 2; i < 5; ++i)
        place(person(i), house.cellar, 10).curiosity = 0;
    person(0).jump(*house.window);

    step(60);
    EXPECT_EQ(stats.jumped, 1);
    ASSERT_FALSE(talker.expired());
    ASSERT_EQ(&convo()->personTalking(), talker.lock().get());

    listener.leaveConversation();
    EXPECT_TRUE(talker.expired());
}

TEST_F(PersonConvoTest, MembersGoWithTheBuildingAndStopCountingAsFreaked) {
    const std::weak_ptr<Person> talker = building->people->personList[0];
    person(0).setFear(95);
    person(4).setFear(95);
    EXPECT_EQ(QelGameStats::currentFreaked, 2);

    building->destroy();
    EXPECT_TRUE(talker.expired());
    EXPECT_EQ(QelGameStats::currentFreaked, 0);
    EXPECT_EQ(Person::moktoClip, nullptr);
}

} // namespace
} // namespace qel::test
