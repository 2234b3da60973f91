/*
 * Puts animals into the test house through its clips, then moves the ghost and the animals by hand
 * and watches how they react. Most tests call keep for one animal in the front layer and update
 * the animals directly, so nothing else in the town moves in between. What is drawn is read from
 * the player of that layer.
 */
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/animals/FishAnimal.h"
#include "game/town/animals/RatAnimal.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/display/Image.h"
#include "support/TownFixture.h"

namespace qel::test {
namespace {

// Far below the animals, where the ghost does not disturb them.
constexpr Vector2D FAR_AWAY{0, 5000};

class AnimalsTest : public TownFixture {
protected:
    /// Enters the house with one animal in its front clip.
    template <class Kind = AbstractAnimal>
    Kind& keep(const char* name, double x, double y) {
        // The head has frames but no picture, so at most the fur and the alert can be seen. The
        // rat test counts on this: two visible pictures mean an alarmed rat, one a calm rat.
        const ClipPart animal = timeline(name, 36, {image("fur"), timeline("head", 20), image("ratalert")});
        house.data->animalsFrontData = makeClip(timeline("", 1, {animal.at(x, y)}));
        enter();
        ghost().position = FAR_AWAY;
        // Both calls throw on a mistake: at() when the name made no animal, the cast when it made
        // another kind.
        return dynamic_cast<Kind&>(*building->animals->animals().at(0));
    }

    void update(int times = 1) {
        for (int i = 0; i < times; ++i)
            building->animals->update();
    }

    MoktoPlayer& player() { return *building->animals->moktoPlayerFore; }
};

TEST_F(AnimalsTest, AreMadeByNameOnEveryLoadAndOtherChildrenAreHidden) {
    // Three of these four names make an animal, although none is the bare name of a kind. The weed
    // makes none, which leaves the fish as the one visible child of the back layer.
    const auto child = [](const char* name) { return timeline(name, 5, {image("fur")}).at(40, -50); };
    house.data->animalsBackData = makeClip(timeline("", 1, {child("fish_wobbin"), child("weed")}));
    house.data->animalsFrontData = makeClip(timeline("", 1, {child("batty"), child("dog2")}));
    enter();
    BuildingAnimals& animals = *building->animals;
    step(20);
    ASSERT_EQ(animals.animals().size(), 3u);
    EXPECT_NE(animals.animals()[1]->position, Vector2D(40, -50));
    EXPECT_EQ(std::ranges::count_if(animals.layerBack->children(), &DisplayObject::visible), 1);

    // The pointer is copied so that the layer can still be asked for its parent after unloading.
    const auto layer = animals.layerFore;
    animals.unload();
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_TRUE(animals.animals().empty());
    animals.load();
    EXPECT_EQ(animals.animals()[1]->position, Vector2D(40, -50));
}

TEST_F(AnimalsTest, ACatMiaowsOnceAndFollowsTheGhostWithItsHead) {
    keep("cat", 45, -55);
    // The expected frames lie 5 apart, a quarter of the head's 20, one for each of four
    // directions.
    const std::pair<Vector2D, int> looks[]{
        {{-100, -100}, 1}, {{0, -200}, 6}, {{100, -100}, 11}, {{-1, 0}, 16}};
    for (const auto& [position, frame] : looks) {
        ghost().position = position;
        update();
        EXPECT_EQ(player().getCurrentFrame("cat.head"), frame);
    }
    ASSERT_EQ(played("sfx/animals/CatMiaow").size(), 1u);
    EXPECT_DOUBLE_EQ(played("CatMiaow")[0].options.volume, 0.75);
}

TEST_F(AnimalsTest, ARatFleesAcrossItsRoomAndSqueaksAgainOnlyAfterCalmingDown) {
    RatAnimal& rat = keep<RatAnimal>("rat", 300, -5);
    const auto shown = [&] {
        return std::ranges::count_if(player().graphic->children(), &DisplayObject::visible);
    };
    // The ghost appears 30 to the left for a single update and is then sent away, so the rat gets
    // one fright per call.
    const auto approach = [&] {
        ghost().position = rat.position.addNumbers(-30, 0);
        update();
        EXPECT_EQ(shown(), 2);
        ghost().position = FAR_AWAY;
    };

    approach();
    EXPECT_EQ(rat.currentGraphPos.vert, house.parlour);
    EXPECT_GE(rat.targetGraphPos().dist, 280);
    // The picture and the squeak recover at different speeds. After 50 updates the alert is hidden
    // and a new fright shows it again, but silently; after 60 more the squeak is heard too.
    update(50);
    EXPECT_EQ(shown(), 1);
    approach();
    EXPECT_EQ(played("RatSqueak").size(), 1u);
    update(60);
    approach();
    EXPECT_EQ(played("RatSqueak").size(), 2u);

    const Matrix drawn = player().getImage("rat.fur")->transform();
    EXPECT_NEAR(drawn.tx, rat.position.x, 1e-9);
    // The mirroring is opposite to the direction: a rat running right, with direction 1, is drawn
    // with -1.
    EXPECT_EQ(drawn.a, -rat.direction);
}

TEST_F(AnimalsTest, ARatBetweenRoomsStandsStill) {
    RatAnimal& rat = keep<RatAnimal>("rat", -50, -5);
    ghost().position = {-60, 0};
    update(300);
    // The clip puts the rat at -5, but it stands on the floor at 0. Even a ghost 10 away does not
    // move it sideways.
    EXPECT_EQ(rat.position, Vector2D(-50, 0));
}

TEST_F(AnimalsTest, ABatChasesAFloatingGhostButNotOneInsideAnObject) {
    FlockingAnimal& bat = keep<FlockingAnimal>("bat", 0, -300);
    ghost().position = {100, -300};
    ghost().velocity = {0, 7};
    // Any speed that the bat had from loading is cleared, so the step that follows comes from the
    // ghost alone.
    bat.velocity = {};
    ghost().haunting = true;
    update();
    EXPECT_EQ(bat.position, Vector2D(0, -300));

    ghost().haunting = false;
    bat.velocity = {};
    update();
    // The ghost is level with the bat, so 0.4 to the right comes from its position and 0.4 down
    // from its own movement. A distance of 100 and a speed of 7 weigh the same: direction counts,
    // not size.
    EXPECT_NEAR(bat.position.x, 0.4, 1e-9);
    EXPECT_NEAR(bat.position.y, -299.6, 1e-9);

    // No term has a direction when the ghost rests exactly on the bat.
    const Vector2D before = ghost().position = bat.position;
    // Dividing a zero vector by its length gives NaN, which equals nothing, so such a position
    // would fail the comparison below.
    ghost().velocity = bat.velocity = {};
    update();
    EXPECT_EQ(bat.position, before);
}

TEST_F(AnimalsTest, AFishTurnsAboutWithAMarginAndStaysWithinTheBounds) {
    FishAnimal& fish = keep<FishAnimal>("fish", 0, 0);
    // Every call starts from the same place, so the speed alone decides which way the fish is
    // drawn.
    const auto swim = [&](double speed) {
        fish.position = fish.startPos;
        fish.velocity = {speed, 0};
        update();
        return player().getImage("fish.fur")->transform().a;
    };
    EXPECT_DOUBLE_EQ(swim(2), -1);
    // A drift of 0.05 to the left is within the margin and the fish keeps facing right; 0.2 turns
    // it. Without the margin it would flicker at speeds around zero.
    swim(-0.05);
    EXPECT_FALSE(fish.facingLeft);
    EXPECT_DOUBLE_EQ(swim(-0.2), 1);

    // The rectangle starts at -10 and is 20 wide and high, so both coordinates may run from -10 to
    // 10.
    building->animalBounds = Rect{-10, -10, 20, 20};
    for (int i = 0; i < 500; ++i) {
        update();
        ASSERT_LE(std::max(std::abs(fish.position.x), std::abs(fish.position.y)), 10);
    }
}

} // namespace
} // namespace qel::test
