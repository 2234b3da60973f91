/*
 * Steps a whole household of people through its updates and checks where they go, how fear passes
 * between them, how a crowd empties the house, whether a settled scene allocates, and how voices
 * are chosen. A test changes house data first, then calls enter() to fill the building, arranges
 * people with place() and person(), and advances with people->update() or step(). Results are read
 * from the people themselves, from stats and from the static count of freaked people.
 */
#include "game/QelConfig.h"
#include "game/data/QelGameStats.h"
#include "game/town/buildings/BuildingRoom.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/Allocations.h"
#include "support/TownFixture.h"

namespace qel::test {
namespace {

using BuildingPeopleTest = TownFixture;

TEST_F(BuildingPeopleTest, NobodyIsPlacedOrSentOutsideTheRoomsOrIntoAnIsolatedOne) {
    // The flag is set before enter(), so it already holds when people are first given a place.
    house.cellar->isolated = true;
    enter(18);
    for (int round = 0; round < 20; ++round) {
        building->people->randomisePeoplePositions();
        for (const auto& someone : building->people->personList) {
            someone->pickNewRoom();
            // Both ends of the journey are checked: the place given by randomisePeoplePositions()
            // and the target given by pickNewRoom(). Room 0 is outside, so a valid room is 1 or
            // higher.
            for (const GraphVert* vert : {someone->currentGraphPos.vert, someone->targetGraphPos().vert}) {
                ASSERT_GE(vert->roomID, 1);
                ASSERT_NE(vert, house.cellar);
            }
            ASSERT_NE(someone->targetGraphPos().vert->roomID, someone->roomID());
        }
    }
}

TEST_F(BuildingPeopleTest, FearSpreadsAlongAnEdgeButNotAcrossTheRoom) {
    enter(3);
    person(0).setFear(80);
    person(0).influence = 5;
    // Persons 0 and 1 share the landing, 390 apart. Person 2 is in the same room 3 but on another
    // edge, so it must stay unafraid. Zero curiosity keeps the two listeners from wandering.
    place(person(0), house.landing, 10);
    place(person(1), house.landing, 400).curiosity = 0;
    place(person(2), house.windowBay, 390).curiosity = 0;
    EXPECT_EQ(std::ranges::distance(building->people->getPeopleInRoom(3)), 3);
    // Cleared after the setup, because raising person 0 to 80 has already fed the atmosphere.
    stats.setAtmosphere(0);

    // Fear passes on the 30th update: 29 change nothing and the next gives person 1 two points.
    for (int i = 0; i < 29; ++i)
        building->people->update();
    EXPECT_EQ(person(1).fear(), 0);
    building->people->update();
    EXPECT_DOUBLE_EQ(person(1).fear(), 2);
    EXPECT_EQ(person(0).fear(), 80);
    EXPECT_EQ(person(2).fear(), 0);
    // Two points at 0.034 each make 0.068, so nobody else gained fear.
    EXPECT_NEAR(stats.atmosphere(), 0.068, 1e-9);
}

TEST_F(BuildingPeopleTest, AtThirtyFramesASecondFearSpreadsEveryFifteenFrames) {
    QelConfig::TARGETING_30_FPS = true;
    enter(2);
    person(0).setFear(80);
    person(0).influence = 5;
    place(person(0), house.landing, 10);
    place(person(1), house.landing, 400).curiosity = 0;
    stats.setAtmosphere(0);

    // Fifteen frames at thirty a second last as long as thirty at sixty, which keeps the spread at
    // the same pace in real time.
    step(14);
    EXPECT_EQ(person(1).fear(), 0);
    step();
    EXPECT_DOUBLE_EQ(person(1).fear(), 2);
    EXPECT_EQ(person(0).fear(), 80);
    EXPECT_NEAR(stats.atmosphere(), 0.068, 1e-9);
}

TEST_F(BuildingPeopleTest, ACrowdThatIsScaredAgainAndAgainAllLeavesAndIsCountedOnce) {
    enter(18);
    BuildingPeople& people = *building->people;
    for (int steps = 1; !people.personList.empty(); ++steps) {
        ASSERT_LT(steps, 200000);
        people.update();
        // The first 3000 steps pass without a scare, which leaves time for conversations. After
        // that, one person picked at random gains a random share of 100 points every 600 steps.
        if (steps > 3000 && steps % 600 == 0) {
            Person& victim = person(Random::below(people.personList.size()));
            victim.setFear(victim.fear() + 100 * Random::next());
        }
        // The count is made afresh after each update, so the static counter must also fall when a
        // freaked person calms down or leaves.
        const auto freaked =
            std::ranges::count_if(people.personList, [](auto& p) { return p->fear() >= 90; });
        ASSERT_EQ(QelGameStats::currentFreaked, freaked);
    }
    EXPECT_TRUE(host.logged("[PersonConvo.PersonConvo] CONVO"));
    // A person counted under both headings would push the sum past 18.
    EXPECT_EQ(stats.scared + stats.jumped, 18);
    EXPECT_EQ(stats.regular, 0);
}

TEST_F(BuildingPeopleTest, WalkingAndTalkingOutOfEarshotAllocateNothing) {
    // With everyone in one room of one edge and no other to go to, no route is ever planned.
    enter(18);
    // Far enough away that no voice line is played.
    ghost().position = {0, 5000};
    BuildingPeople& people = *building->people;
    // With each entry pointing to room 2, any choice from the list leads back to where everyone
    // already is.
    for (BuildingRoom*& room : building->roomList)
        room = building->roomLookup[2];
    for (const auto& someone : people.personList)
        place(*someone, house.parlour, 30.0 * someone->personID);
    setLogSink([](std::string_view) {});
    // Whatever the first update sets up is kept out of the count.
    people.update();

    const std::size_t before = allocationCount();
    bool talked = false;
    for (int i = 0; i < 3000; ++i) {
        people.update();
        talked = talked || people.convoOnVert(house.parlour);
    }
    EXPECT_EQ(allocationCount(), before);
    // Shows that the unchanged count covers talking as well as walking.
    EXPECT_TRUE(talked);
}

TEST_F(BuildingPeopleTest, EachPersonTakesAVoiceOfItsOwnKindAndABuildingMustHaveOne) {
    building = makeBuilding(stats);
    const struct {
        // The voices member is a reference, so filling or clearing it through a row changes the
        // building's own list.
        std::string_view gender, age;
        std::vector<std::string>& voices;
        const char *name, *heard;
    } kinds[]{
        {Person::MALE, Person::ADULT, building->manVoices, "Tenor", " HumanManTenor.mp3"},
        {Person::MALE, Person::CHILD, building->boyVoices, "Treble", " HumanBoyTreble.mp3"},
        {Person::FEMALE, Person::ADULT, building->womVoices, "Alto", " HumanWomanAlto.mp3"},
        {Person::FEMALE, Person::CHILD, building->girVoices, "Soprano", " HumanGirlSoprano.mp3"},
    };
    for (const auto& kind : kinds)
        kind.voices = {kind.name};

    // Each list emptied in turn: only the people of that kind are left without a voice.
    for (const auto& empty : kinds) {
        empty.voices.clear();
        for (const auto& kind : kinds) {
            if (&kind == &empty) {
                EXPECT_THROW(PersonVoice::pickVoice(kind.gender, kind.age, *building), Error) << kind.name;
                continue;
            }
            // Cleared so that the one record found below comes from this line alone.
            host.recordedAudio().clearRecords();
            PersonVoice::pickVoice(kind.gender, kind.age, *building).say(PersonVoice::Line::Gasp, 1, 0);
            EXPECT_EQ(played(kind.heard).size(), 1u) << kind.name;
        }
        empty.voices = {empty.name};
    }

    for (const auto& kind : kinds)
        kind.voices.clear();
    EXPECT_THROW(enter(1), Error);
}

} // namespace
} // namespace qel::test
