/*
 * Follows one person through its fear bands, routes, poses, gaze and voice. setFear() is the main
 * lever: a rise into a new band changes the current action, speaks a line and may bring shock or
 * flight, while a fall is refused until a hold has run out. act() updates only the people, so
 * steps can be counted exactly, and results are read from the person's fields, the labels and
 * frames of its clip, the recorded sounds and the shared stats. Tests of movement and pose first
 * take away curiosity or shock, which would otherwise interfere.
 */
#include "game/data/QelGameStats.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "support/TownFixture.h"

#include <cmath>
#include <set>

namespace qel::test {
namespace {

/// One person standing in the middle of the hall, with the ghost at its feet.
class PersonTest : public TownFixture {
protected:
    PersonTest() {
        enter(1);
        place(person(), house.hall, 250);
        // With the ghost this close, voice lines are within earshot and get recorded.
        ghost().position = person().position;
    }

    void act(int steps) {
        for (int i = 0; i < steps; ++i)
            building->people->update();
    }

    template <class Behaviour>
    bool is() const {
        return dynamic_cast<Behaviour*>(person().currentAction) != nullptr;
    }

    /// Keeps the person from choosing anything for itself.
    void makeIncurious() { person().curiosity = 0; }

    /// Sends the person along the hall at that speed from where it stands, or keeps it still at 0.
    void moveAt(double speed) {
        // A step turns the speed v into (v + accel) * 0.9, so an acceleration of v / 9 keeps it
        // steady: for 3, (3 + 1/3) * 0.9 is 3 again.
        person().walkingAccel = person().runningAccel = speed / 9;
        person().speed = speed;
        // At 0 no target is set, so the person stays where it was placed.
        if (speed > 0)
            person().setTargetGraphPos({house.hall, 500});
    }

    int strideFrame() const { return person().player->getCurrentFrame("inner.inner.legs.stride"); }

    std::string label(const char* path) const {
        return std::string(*person().player->getCurrentFrameLabel(path));
    }
};

TEST_F(PersonTest, RisingThroughTheBandsSwitchesBehaviourAndSpeaksOnceInEach) {
    // Just below the first band, which begins at 20.
    person().setFear(19.9);
    EXPECT_TRUE(is<PersonRelaxingAction>());
    EXPECT_TRUE(played("voices/people/").empty());

    person().setFear(20);
    // A second rise inside the same band must stay silent, hence the single line below.
    person().setFear(39);
    EXPECT_TRUE(is<PersonWorryingAction>());
    EXPECT_EQ(played("people/Worried").size(), 1u);
    EXPECT_FALSE(person().isShocked);

    person().setFear(41);
    person().setFear(55);
    EXPECT_TRUE(is<PersonDreadingAction>());
    EXPECT_TRUE(person().isShocked);
    // The worried line from before and one for dread, as 55 is in the same band as 41.
    EXPECT_EQ(played("voices/people/").size(), 2u);

    person().setFear(60);
    person().setFear(89);
    EXPECT_TRUE(is<PersonPanickingAction>());
    EXPECT_TRUE(person().isLeaving);
    EXPECT_EQ(played("people/Scream").size(), 1u);
    // At 89 a person panics but does not yet count as freaked, which begins at 90.
    EXPECT_EQ(QelGameStats::currentFreaked, 0);

    person().setFear(90);
    EXPECT_TRUE(is<PersonFreakingAction>());
    // Freaking out also ends the shock, so the person is free to move at once.
    EXPECT_FALSE(person().isShocked);
    EXPECT_EQ(played("people/Freakout 1 Human").size(), 1u);
    EXPECT_EQ(QelGameStats::currentFreaked, 1);
}

TEST_F(PersonTest, EveryPointOfARiseFeedsTheAtmosphereEvenAboveTheLimit) {
    stats.setAtmosphere(0);
    person().setFear(95);
    EXPECT_NEAR(stats.atmosphere(), 0.034 * 95, 1e-9);
    // The rise from 95 to 120 feeds in all 25 points, although fear itself stops at 100: 120 *
    // 0.034 is 4.08 in total.
    person().setFear(120);
    EXPECT_EQ(person().fear(), 100);
    EXPECT_NEAR(stats.atmosphere(), 0.034 * 120, 1e-9);
}

TEST_F(PersonTest, FearIsHeldAfterACrossingAndThenFallsSilently) {
    person().rationality = 2;
    person().setFear(40);
    // Refused, because reaching 40 has just started the hold.
    person().setFear(10);
    EXPECT_EQ(person().fear(), 40);

    // The shock lasts 42 steps. After 41 the person is still rooted at 250, and the next step
    // frees it.
    act(41);
    EXPECT_TRUE(person().isShocked);
    EXPECT_EQ(person().currentGraphPos.dist, 250);
    EXPECT_EQ(label("inner"), concat("shocked", person().shockedType));
    act(1);
    EXPECT_FALSE(person().isShocked);

    // Together with the 42 steps above this makes 449, the last step on which fear is still held.
    act(449 - 42);
    EXPECT_EQ(person().fear(), 40);
    // The person may have walked off by now. With the ghost back beside it, a line spoken on the
    // way down would be recorded.
    ghost().position = person().position;
    act(1);
    // The 450th step takes off 0.16, and 39.84 is already back in the worried band.
    EXPECT_NEAR(person().fear(), 40 - 0.16, 1e-9);
    EXPECT_TRUE(is<PersonWorryingAction>());
    EXPECT_EQ(played("voices/people/").size(), 1u);
}

TEST_F(PersonTest, PanicWaitsInAnotherRoomAndRunsOutOnlyWhenItEases) {
    person().rationality = 2;
    place(person(), house.parlour, 300).setFear(85);
    EXPECT_FALSE(host.logged("GET OUT!"));
    act(700);
    // The person fled the parlour but then stopped in another room, with no target, instead of
    // leaving the house.
    EXPECT_NE(person().roomID(), 2);
    EXPECT_FALSE(person().hasTarget());

    // At this rationality, easing into dread heads for the exit four times in five; until it does, it panics
    // and eases again. Twenty-five misses in a row come once in 5^25, about 3e17, runs.
    person().setFear(59);
    for (int misses = 0; person().targetGraphPos().vert != house.exit; ++misses) {
        ASSERT_LT(misses, 25);
        person().setFear(65);
        // Outlasts the hold of 450 steps, so that the fall to 59 is accepted.
        act(460);
        person().setFear(59);
    }

    const std::weak_ptr<Person> leaver = building->people->personList[0];
    EXPECT_TRUE(host.runUntil([&] { return leaver.expired(); }));
    EXPECT_EQ(stats.scared, 1);
    EXPECT_EQ(stats.jumped, 0);
    EXPECT_EQ(stats.regular, 0);
    EXPECT_EQ(stats.people, 1);
    // The graphic must leave its layer along with the person.
    EXPECT_EQ(building->people->foregroundLayer->numChildren(), 0);
}

using PeopleTest = TownFixture;

TEST_F(PeopleTest, EasingFromPanicIntoDreadHeadsForTheExitByRationality) {
    // The dreading start chooses a new room four times in five, and a person still flagged as leaving
    // takes an exit for it with the chance rationality / 2. Each row is 600 tries.
    const struct { double rationality, odds; } cases[]{{1, 0.4}, {1.5, 0.6}, {2, 0.8}, {3, 0.8}};
    constexpr int TRIES = 600;
    constexpr int PEOPLE = 6;
    enter(PEOPLE);
    for (const auto& [rationality, odds] : cases) {
        int exits = 0;
        for (int round = 0; round < TRIES / PEOPLE; ++round) {
            for (const auto& someone : building->people->personList) {
                // Everyone starts again from the parlour, since the round before may have sent
                // them anywhere. Rising from 59 to 65 then crosses into panic once more and starts
                // a new hold.
                place(*someone, house.parlour, 100).rationality = rationality;
                someone->setFear(65);
            }
            for (int step = 0; step < 460; ++step) // past the panic's hold of 450 steps
                building->people->update();
            for (const auto& someone : building->people->personList) {
                ASSERT_TRUE(someone->isLeaving);
                someone->setFear(59);
                ASSERT_FALSE(someone->isLeaving);
                exits += someone->targetGraphPos().vert == house.exit;
            }
        }
        // Five standard deviations of the count either way, which the right odds leave once in 1.7 million.
        const double spread = 5 * std::sqrt(TRIES * odds * (1 - odds));
        EXPECT_NEAR(exits, TRIES * odds, spread) << "rationality " << rationality;
    }
}

TEST_F(PersonTest, AFreakedPersonNearAWindowRunsUpAndJumps) {
    person().setFear(100);
    // A run-up is cut short by a new room about one time in ten; twenty in a row come once in 1e20 runs.
    for (int tries = 0; !person().isJumping; ++tries) {
        ASSERT_LT(tries, 20);
        // Cleared so that the loop below waits for a new run-up and does not accept the one that
        // failed.
        person().isRunningUp = false;
        for (int steps = 0; !person().isRunningUp; ++steps) {
            ASSERT_LT(steps, 1000);
            // Put back before each step, which keeps the person near the window and stops it from
            // heading for an exit.
            place(person(), house.windowBay, 70).isLeaving = false;
            act(1);
        }
        host.runUntil([&] { return person().isJumping; }, 20);
    }
    act(2);
    EXPECT_TRUE(person().flipped);
    EXPECT_EQ(label("inner"), "jump");

    // The jump is counted when it is over and not when it begins: 41 steps in there is nothing
    // yet, and by 44 it is in the stats.
    act(39);
    EXPECT_EQ(stats.jumped, 0);
    act(3);
    EXPECT_EQ(stats.jumped, 1);
    EXPECT_EQ(stats.scared, 0);
    // Someone who has jumped no longer counts as freaked.
    EXPECT_EQ(QelGameStats::currentFreaked, 0);
}

TEST_F(PersonTest, WalksItsRouteInTheLayerAndPoseOfEachEdge) {
    makeIncurious();
    const BuildingPeople& people = *building->people;
    std::set<const GraphVert*> visited;
    // Taken in this order, the targets lead over both stairs and the ladder, which the checks
    // after the loop confirm.
    for (const GraphPos target :
         {GraphPos{house.attic, 380}, {house.windowBay, 300}, {house.attic, 30}, {house.cellar, 50}}) {
        person().setTargetGraphPos(target);
        for (int steps = 0; person().hasTarget(); ++steps) {
            ASSERT_LT(steps, 3000);
            act(1);
            const GraphVert* vert = person().currentGraphPos.vert;
            visited.insert(vert);
            // Each staircase has a background layer of its own. Everywhere else the person belongs
            // in the foreground.
            const auto& layer = vert == house.frontStairs  ? people.background1Layer
                                : vert == house.backStairs ? people.background2Layer
                                                           : people.foregroundLayer;
            ASSERT_EQ(person().player->graphic->parent(), layer.get());
            // Comparing the two conditions checks both ways: climbing on the ladder, and not
            // climbing anywhere else.
            ASSERT_EQ(label("inner.inner.legs") == "climb", vert == house.ladder);
            if (vert == house.ladder) {
                // The climber hangs ten to one side of -200, and the side depends on which way it
                // is flipped.
                ASSERT_EQ(person().position.x, person().flipped ? -190 : -210);
            }
        }
        EXPECT_EQ(person().currentGraphPos.vert, target.vert);
        // Arrival is not exact: a person stops once it is within reach of its target.
        EXPECT_NEAR(person().currentGraphPos.dist, target.dist, 20);
    }
    EXPECT_TRUE(visited.contains(house.frontStairs) && visited.contains(house.backStairs));
    EXPECT_TRUE(visited.contains(house.ladder));
    // These walks never leave a person standing on the teleport edge at the end of a step.
    EXPECT_FALSE(visited.contains(house.teleport));
}

TEST_F(PersonTest, DropsATargetThatCannotBeReached) {
    // The two new nodes are joined only to each other, so no route leads here from the hall.
    GraphVert* island =
        house.data->addVert(house.data->addNode(20, 6, {0, 900}), house.data->addNode(21, 6, {99, 900}));
    // A target that can be reached comes first, to show that a failed one clears it and does not
    // leave it standing.
    person().setTargetGraphPos({house.parlour, 10});
    person().setTargetGraphPos({island, 10});
    EXPECT_FALSE(person().hasTarget());
}

TEST_F(PersonTest, BetweenRoomsCountsAsInTheNearer) {
    // The room changes between 50 and 51 along the door. An edge to the outside can give room 0,
    // as the exit does here.
    EXPECT_EQ(place(person(), house.door, 50).roomID(), 1);
    EXPECT_EQ(place(person(), house.door, 51).roomID(), 2);
    EXPECT_EQ(place(person(), house.teleport, 0).roomID(), 2);
    EXPECT_EQ(place(person(), house.exit, 10).roomID(), 0);
}

TEST_F(PersonTest, PoseFollowsFearAndTheGroundCovered) {
    makeIncurious();
    // A speed with nowhere to go moves nobody.
    place(person(), house.hall, 250).speed = 5;
    act(2);
    EXPECT_EQ(person().currentGraphPos.dist, 250);
    EXPECT_EQ(label("inner.inner.legs"), "stand");

    // The legs depend on both fear and pace: 0.5 is too slow to show as a walk, and 3.1 in dread
    // is a run. The hands follow fear first, so a worried walker still has nervous hands.
    const struct {
        double fear, speed;
        const char *face, *legs, *hands;
    } cases[]{
        {0, 0.5, "normal", "stand", "stand"},     {0, 3, "normal", "walk", "walk"},
        {25, 0, "worried", "nervous", "nervous"}, {25, 2, "worried", "walk", "nervous"},
        {45, 3.1, "scared", "run", "run"},        {65, 0, "panicked", "nervous", "nervous"},
    };
    for (const auto& c : cases) {
        person().setFear(c.fear);
        // Crossing into a higher band can bring shock and flight. Both are cleared so that only
        // fear and speed shape the pose.
        person().isShocked = false;
        person().isLeaving = false;
        place(person(), house.hall, 250);
        moveAt(c.speed);
        act(2);
        EXPECT_EQ(label("inner.inner.face"), concat(c.face, person().gender));
        EXPECT_EQ(label("inner.inner.legs"), c.legs) << c.fear << " at " << c.speed;
        EXPECT_EQ(label("inner.inner.handBack"), c.hands) << c.fear << " at " << c.speed;
    }
}

TEST_F(PersonTest, ARunUpThatEndsShortOfTheWindowStandsThereAndDoesNotRunOnTheSpot) {
    // Dreading, so that nothing but the run-up moves it; and just far enough away that its last stride ends
    // within reach of its target but beyond reach of the window.
    person().setFear(45);
    person().isShocked = false;
    person().runningAccel = 0.45;
    // One step from the run-up speed of 6 covers 6.45 * 0.9 = 5.805. Starting at 26.305, the
    // person ends at 20.5.
    const double runUpStride = (6 + 0.45) * 0.9;
    place(person(), house.windowBay, 20.5 + runUpStride).runUp(*house.window);
    act(1);
    ASSERT_FALSE(person().hasTarget());
    act(30);
    EXPECT_NEAR(person().currentGraphPos.dist, 20.5, 1e-9);
    EXPECT_FALSE(person().isJumping);
    EXPECT_EQ(person().speed, 6) << "the run-up speed stands, as the rule has it";
    // The speed is still 6 but no ground is covered, so the legs must not show a run.
    EXPECT_EQ(label("inner.inner.legs"), "nervous");
    EXPECT_EQ(label("inner.inner.handFront"), "nervous");
}

TEST_F(PersonTest, FeetStepOnAsFarAsThePersonGoesWhateverItsSpeed) {
    makeIncurious();
    person().setFear(45);
    person().isShocked = false;
    // A frame of the run covers 8.55: three frames are as far at the run-up speed as at a plain run.
    for (const auto& [speed, steps] : {std::pair{4.275, 6}, {6.4125, 4}}) {
        place(person(), house.hall, 0);
        moveAt(speed);
        // Lets the run pose set in before the frames are counted.
        act(3);
        ASSERT_EQ(label("inner.inner.legs"), "run");
        const int start = strideFrame();
        act(steps);
        // Three frames on in a cycle that runs from 1 to 12: from 11 it goes through 12 and 1 to
        // 2, and (11 + 2) % 12 + 1 is 2.
        EXPECT_EQ(strideFrame(), (start + 2) % 12 + 1) << speed;
        EXPECT_EQ(person().player->getCurrentFrame("inner.inner.handBack.stride"), strideFrame());
    }
}

TEST_F(PersonTest, EyesTurnToTheLookPointAndBackAfterAHaunt) {
    makeIncurious();
    const auto eyes = [&] { return person().player->getCurrentFrame("inner.inner.face.inner.eyes"); };
    // Frame 10 looks straight ahead, 5 up, 15 down and 20 behind. Ahead is to the right, or to the
    // left when flipped, so the same offset gives 10 or 20.
    const struct {
        Vector2D offset;
        bool flipped;
        int frame;
    } cases[]{{{90, 0}, false, 10}, {{-90, 0}, true, 10}, {{0, -90}, false, 5},
              {{0, 90}, false, 15}, {{90, 0}, true, 20},  {{-90, 0}, false, 20}};
    for (const auto& c : cases) {
        person().flipped = c.flipped;
        person().lookAtHaunt(person().eyePosition().add(c.offset));
        act(3);
        EXPECT_EQ(eyes(), c.frame) << c.offset.toString();
    }
    // The last case left the eyes looking behind. They are still there 144 steps later and face
    // ahead again after 90 more.
    act(3 * 48);
    EXPECT_EQ(eyes(), 20);
    act(3 * 30);
    EXPECT_EQ(eyes(), 10);
}

TEST_F(PersonTest, VoiceFadesAndPansWithTheDistanceFromTheGhost) {
    const PersonVoice coward("Human Man Coward");
    coward.say(PersonVoice::Line::ConverseBored, 1, 0);
    // The spaces in the voice's name are dropped in the name of the sound file.
    EXPECT_EQ(played("voices/people/Converse Bored 1 HumanManCoward.mp3").size(), 1u);

    ghost().position = person().position.addNumbers(250, 0);
    person().say(PersonVoice::Line::Gasp);
    ghost().position = person().position.addNumbers(760, 0);
    person().say(PersonVoice::Line::Gasp);
    const auto gasps = played("Gasp");
    // Only the first gasp is played: at 760 the ghost is out of earshot.
    ASSERT_EQ(gasps.size(), 1u);
    EXPECT_DOUBLE_EQ(gasps[0].options.volume, 0.3);
    // The ghost is to the right of the person, so the sound comes from the left.
    EXPECT_DOUBLE_EQ(gasps[0].options.pan, -0.5);
}

} // namespace
} // namespace qel::test
