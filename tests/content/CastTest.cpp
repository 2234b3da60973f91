// What the screens can ask of the content beyond what any one game shows.

#include "game/screens/EndingScreen.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/GhostRoster.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/sound/RecordingOutput.h"
#include "support/Pilot.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

// Runs each test in both builds, each time with a new game, and fails if that game recorded a gap.
class Cast : public testing::TestWithParam<Build> {
protected:
    void TearDown() override { EXPECT_THAT(game.gaps, testing::IsEmpty()); }

    RealGame game{GetParam()};
    Pilot pilot{game};
};

/// Where in its atlas each texture lies that a player has laid out, in drawing order.
using Picture = std::vector<std::pair<float, float>>;

// Only the atlas corners of visible children are kept, so two pictures are equal when they use the
// same textures in the same order, wherever those stand on the screen. A visible child that is not
// an `Image` makes the cast throw.
Picture pictureOf(const MoktoPlayer& player) {
    Picture picture;
    for (const auto& child : player.graphic->children()) {
        if (child->visible()) {
            const Quad quad = dynamic_cast<const Image&>(*child).texture()->quad(1, 1, {0, 0, 1, 1});
            picture.emplace_back(quad.source.left, quad.source.top);
        }
    }
    return picture;
}

TEST_P(Cast, EachGhostHasItsOwnLookItsPosesItsMoanAndItsFaceForAnObject) {
    game.skipToTown();
    game.skipTo(Building::BUILDING_HOSPITAL);
    const Hauntable& object = *RealGame::building().hauntables->hauntableList.at(0);
    std::set<Picture> looks;
    std::set<Picture> faces;

    for (const RosterEntry& entry : GHOST_ROSTER) {
        GhostManager::instance().replaceGhost(entry.id);
        Ghost& ghost = RealGame::ghost();
        const MoktoPlayer& face = ghost.facePlayer();
        SCOPED_TRACE(ghost.ghostName);

        std::set<int> poses;
        // Nineteen speeds, from 18 down to 0, must give eleven different head frames, so some
        // neighbouring speeds share one. Ending at 0 also means that the looks of the ghosts are
        // compared at the same speed.
        for (int speed = 18; speed >= 0; --speed) {
            // Put back at each step so that the ghost does not drift off; it also stands at the
            // object that it possesses further down.
            ghost.position = object.position;
            ghost.velocity = {double(speed), 0};
            ghost.update(1);
            poses.insert(face.getCurrentFrame("head"));
        }
        EXPECT_EQ(poses.size(), 11u);
        // `second` is false when an earlier ghost in the roster already had this picture.
        EXPECT_TRUE(looks.insert(pictureOf(face)).second);

        ghost.moan();
        EXPECT_THAT(ghost.moanSounds, testing::Contains(game.host.recordedAudio().records().back().name));
        EXPECT_EQ(face.getCurrentFrame("head.face"), 2);
        // The face starts the moan at frame 2 and falls back to 1 at its end, so the highest frame
        // is gathered on the way. A `moanLength` of 30 would have to reach frame 29.
        int lastFrame = 0;
        game.runUntil(
            [&] {
                lastFrame = std::max(lastFrame, face.getCurrentFrame("head.face"));
                return face.getCurrentFrame("head.face") == 1;
            },
            "the moan to end", 3);
        EXPECT_EQ(lastFrame, ghost.moanLength - 1);

        ASSERT_TRUE(pilot.possess(object));
        game.host.runFrames();
        EXPECT_TRUE(faces.insert(pictureOf(*object.hauntedPlayer)).second);
        // Leaves the object so that the next ghost does not begin inside it.
        pilot.leave();
    }
}

/// Frame 0 draws nothing. Each of the frames must draw something, and something else.
void expectDistinct(MoktoPlayer& player, const std::string& path, const std::set<int>& frames) {
    std::set<Picture> pictures;
    // Only the clip at `path` changes between pictures, so a difference can come only from its
    // frame. The picture is taken after rendering, since it is read from what the player has laid
    // out.
    const auto show = [&](int frame) {
        player.gotoAndStop(frame, path);
        player.render();
        return pictures.insert(pictureOf(player)).second;
    };
    // Puts the blank picture into the set first, so that a frame which draws nothing is refused as
    // a repeat.
    show(0);
    for (const int frame : frames)
        EXPECT_TRUE(show(frame)) << path << " frame " << frame;
}

TEST_P(Cast, TheEndingAndTheTotalsDrawEveryDigitOfTheirFiguresLeadingZerosToo) {
    const auto expectDigits = [](const char* file) {
        MoktoPlayer& results = RealGame::player(file);
        // The number is how many digit places a figure has: "mins" with 3 stands for the clips
        // mins1, mins2 and mins3. Each needs ten drawn frames, one per digit, because frame 0 is
        // blank and cannot serve as a zero.
        for (const auto& [name, digits] : {std::pair{"scared", 2},
                                           {"killed", 2},
                                           {"jumped", 2},
                                           {"mins", 3},
                                           {"secs", 2},
                                           {"spook", 3},
                                           {"outof", 3}}) {
            for (int place = 1; place <= digits; ++place)
                expectDistinct(results, concat(name, place), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        }
    };
    game.game->screenManager()->replaceScreen(std::make_unique<EndingScreen>());
    game.await<EndingScreen>();
    expectDigits("screens/ending/ending.amf");
    game.game->screenManager()->replaceScreen(std::make_unique<FinalScreen>());
    game.await<FinalScreen>();
    expectDigits("screens/final/final.amf");
}

TEST_P(Cast, TheTotalsHaveAPictureOfTheirOwnForEveryGhostObjectRankAndDigit) {
    game.game->screenManager()->replaceScreen(std::make_unique<FinalScreen>());
    game.await<FinalScreen>();
    MoktoPlayer& totals = RealGame::player("screens/final/final.amf");
    // Hides the function of the same name, which is why the call inside is fully qualified;
    // unqualified, it would mean this lambda.
    const auto expectDistinct = [&](const char* path, const std::set<int>& frames) {
        qel::test::expectDistinct(totals, path, frames);
    };

    // No object was used: its frame says so, and only then.
    ASSERT_EQ(totals.getCurrentFrame("haunt"), 0);
    EXPECT_TRUE(totals.getState("noHaunt")->visible);
    const Picture none = pictureOf(totals);
    // If hiding the label changes the picture, the label was really drawn and not merely marked
    // visible.
    totals.setVisible(false, "noHaunt");
    totals.render();
    EXPECT_NE(pictureOf(totals), none) << "the frame without an object is labelled";

    // An object's id is its frame in "haunt". Objects of the same id in several buildings fall
    // together in the set, and an id of 0 would fail as the blank frame.
    std::set<int> objects;
    for (const BuildingPlan& plan : townPlan())
        for (const HauntableData& kind :
             BuildingData::getFromAmfFile("town/buildings/" + plan.name + "/buildingData.amf").hauntables)
            objects.insert(kind.hauntableID);
    expectDistinct("haunt", objects);
    expectDistinct("ghostFace", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    expectDistinct("rank", {1, 2, 3, 4, 5});
    expectDistinct("secs2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

INSTANTIATE_TEST_SUITE_P(On, Cast, testing::Values(Build::Desktop, Build::Console),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
