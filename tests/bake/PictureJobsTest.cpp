/*
 * Bakes a small content folder, made of the real library and a one-object building called the hut,
 * and checks the results through the game's own loaders and players. Most tests write sources,
 * call `bake`, then read the building data or play a clip and count pixels or children. Others
 * spoil one detail of the hut and look for the message that names the file and line. The fixture
 * points the static `AssetManager` at its own output folder, so a bake must come before anything
 * is loaded.
 */
#include "bake/pictures/PictureJobs.h"
#include "bake/core/Bakery.h"
#include "bake/pictures/TownChecks.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/texture/TextureManager.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/Ghost.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace qel::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string HUT = "town/buildings/hut/";

// The hall ends at 500 and the shed starts at 524, a gap of 24 where the bake asks for at least
// 20. The line breaks matter too, as the tests for bad content expect messages with line numbers.
const std::string PLAN = R"(local b = require "lib.building"
return b.plan {
  rooms = {
    b.room { "hall", left = 0, right = 500, floor = 0, height = 250, wall = "teal", objects = { { "pot", 100 } } },
    b.room { "shed", left = 524, right = 700, floor = 0, height = 250 },
  },
  doorways = { b.doorway { "hall", "shed", door = { 2, 40 } } },
  windows = { { "shed", "right" } }, exits = { { "hall", "left" } },
})";

// The id 7 comes back in the names of the baked pictures, `haunt7` and `u7`. The track `lid` moves
// the piece of the drawing that has this id.
const std::string POT = R"(local object = require "lib.object"
return object.define { id = 7, name = "Pot", powers = {
  object.power { name = "Boil", level = 0, strength = 9, sound = "BUBBLES", strike = 6, length = 12,
    play = { lid = { { 6, y = -20, a = 0.5 } } } } } })";

const std::string POT_DRAWING = R"(<svg class="ink">
<rect x="-20.3" y="-40" width="41" height="40" fill="red"/>
<g id="lid"><circle cy="-44.4" r="9" fill="brass"/></g>
<circle id="face" cy="-20" r="1"/></svg>)";

/// One replacement in a file of the hut, and what the bake must say of it.
struct Fault {
    // `from` must occur in `original`, or the replacement throws. Only its first occurrence is
    // replaced.
    std::string file, original, from, to, message;
};

/// A small content folder on the real library.
class PictureJobsTest : public testing::Test {
protected:
    PictureJobsTest() {
        // The parent folders must exist first, since a recursive copy does not create the ones
        // above its target.
        for (const char* shared : {"lib", "town/ghost/faces.lua", "town/ghost/faces.svg"}) {
            std::filesystem::create_directories((content.path() / shared).parent_path());
            std::filesystem::copy(std::filesystem::path(QEL_CONTENT_DIR) / shared, content.path() / shared,
                                  std::filesystem::copy_options::recursive);
        }
        // The source is static and outlives a test, so each test sets it anew to its own folder.
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>(assets.path().string() + "/", false));
        AssetManager::addAssetTypeSource("amf", "amf/");
        AssetManager::addAssetTypeSource("atf", "atf-dsk-full/");
        AssetManager::addAssetTypeSource("xml", "xml/");
    }

    void addHut() {
        content.write(HUT + "plan.lua", PLAN);
        content.write(HUT + "outside.svg", "<svg/>");
        content.write(HUT + "objects/pot.lua", POT);
        content.write(HUT + "objects/pot.svg", POT_DRAWING);
    }

    // Writes the whole hut before spoiling one file, so a fault from an earlier round is undone.
    // Replacing "shed" by "hall" in the plan, for example, renames only the second room; the
    // doorway further down still says "shed".
    void addHutWith(const Fault& fault) {
        addHut();
        std::string text = fault.original;
        content.write(HUT + fault.file, text.replace(text.find(fault.from), fault.from.size(), fault.to));
    }

    // `timeline` is a Lua expression, pasted into an atlas that bakes to x.amf with the prefix
    // "i".
    void addClip(const std::string& timeline) {
        content.write("x/atlas.lua",
                      "local clip, svg = require 'lib.clip', require 'lib.svg'\n"
                      "return { file = 'x', clips = { { prefix = 'i', file = 'x.amf', timeline = " +
                          timeline + " } } }");
    }

    // Returns the messages of the jobs that failed, so an empty list means success. The target is
    // a parameter so that one test can bake the same sources twice into different folders.
    std::vector<std::string> bake(const test::TempFolder& into) {
        const Folders folders{content.path(), into.path()};
        Workspace sources(folders);
        std::ostringstream progress;
        return runJobs(pictureJobs(sources), folders, progress).errors;
    }

    static std::unique_ptr<MoktoPlayer> play(std::shared_ptr<const MoktoClip> clip, const std::string& atlas,
                                             const std::string& prefix) {
        // The atlas must be added and loaded before the player that draws from it renders.
        TextureManager::addAtlas(atlas, atlas, {prefix});
        TextureManager::loadAtlas(atlas);
        auto player = std::make_unique<MoktoPlayer>(std::move(clip), atlas, prefix);
        player->render();
        return player;
    }

    /// The hut's pot, with an imp as tall as `impHeight` that grows out of it from just before its strike
    /// (frame 6) to well after, baked and playing that power. `move` is the pot's own move entry, if any.
    std::unique_ptr<MoktoPlayer> playImpOfHeight(int impHeight, const std::string& move = "") {
        // The pot's two files are then overwritten; the plan and the outside stay as they were.
        addHut();
        content.write(HUT + "objects/pot.lua", concat(R"(local object = require "lib.object"
return object.define { id = 7, name = "Pot", )",
                                                      move, R"( powers = {
  object.power { name = "Imp", level = 0, strength = 9, sound = "BUBBLES", strike = 6, length = 24,
    play = { imp = { { 4, show = true }, { 20, show = false } } } } } })"));
        // The imp is 120 wide, centred on the pot, and starts at minus its height, so its foot
        // stands at 0 like the pot's, however tall it is.
        content.write(HUT + "objects/pot.svg", concat(R"(<svg class="ink">
<rect x="-20" y="-40" width="40" height="40" fill="red"/>
<g id="imp" class="hidden faced"><rect x="-60" y=")",
                                                      -impHeight, R"(" width="120" height=")", impHeight,
                                                      R"(" fill="red"/></g>
<circle id="face" cy="-20" r="16"/></svg>)"));
        EXPECT_THAT(bake(assets), IsEmpty());
        const BuildingData data = BuildingData::getFromAmfFile(HUT + "buildingData.amf");
        auto player = play(data.hauntables.at(0).moktoClip, "town/hauntables/haunt7", "h");
        player->gotoAndStopLabel("haunt1");
        return player;
    }

    test::TempFolder content, assets;
};

TEST_F(PictureJobsTest, ABigPictureIsTiledWithoutSeamsAndEqualTilesAreStoredOnce) {
    addClip(R"(clip.group(svg.picture [[<rect width="900" height="600" fill="#ff0000"/>
                                        <circle cx="2040" cy="50" r="9" fill="blue"/>]]))");
    ASSERT_THAT(bake(assets), IsEmpty());
    const auto player = play(MoktoFormatter::getFromAmfFile("x.amf"), "x", "i");

    // Of the rectangle's 6 by 4 tiles, those at its sides and corners have their clear rims cut off.
    EXPECT_EQ(player->graphic->numChildren(), 8 + 12 * 2 + 4 * 3 + 1)
        << "the empty tiles between the two shapes are dropped";
    // The 8 middle tiles are alike and need one texture. The tiles along a side share 2 and each
    // corner has 3 of its own, which with the circle makes at most 22 textures for the 45 pieces
    // counted above.
    EXPECT_LE(TextureManager::getTextureList("x", "i")->size(), 1u + 4 * 2 + 4 * 3 + 1)
        << "middle, four sides, four corners, circle";
    // The view covers 880 by 580 units from (10.3, 10.7), so it ends at (890.3, 590.7), inside the
    // 900 by 600 rectangle. Every pixel must then be red, and a seam would let the blue background
    // through. The odd offset and zooms put the edges of tiles between pixels, where seams would
    // show.
    for (const double zoom : {0.37, 1.0, 1.5, 2.13}) {
        const Bitmap shown = player->graphic->drawToBitmap(
            static_cast<int>(880 * zoom), static_cast<int>(580 * zoom),
            Matrix::translation(-10.3, -10.7).then(Matrix::scaling(zoom, zoom)), Colour::rgb(0x0000FF));
        EXPECT_TRUE(std::ranges::all_of(shown.pixels(), [](Colour pixel) {
            return pixel.r > 240 && pixel.b < 12;
        })) << zoom;
    }
}

TEST_F(PictureJobsTest, OneTimelineInTwoPlacesIsTwoInstances) {
    // The head holds the three-frame eye three times, once by name, and the head itself is placed
    // twice, as "a" and as "b" inside a further group.
    addClip(R"((function()
        local eye = clip.timeline { svg.picture '<circle r="4"/>', {}, {} }
        local head = clip.group { clip.place(eye, { name = "eye" }), eye, eye }
        return clip.labelled { { "two", { clip.place(head, { name = "a" }), clip.group(clip.place(head, { name = "b" })) } } }
      end)())");
    ASSERT_THAT(bake(assets), IsEmpty());
    const auto player = play(MoktoFormatter::getFromAmfFile("x.amf"), "x", "i");

    // Only named placements add to a path: the unnamed group around "b" leaves no trace, and the
    // unnamed eyes have no entry. They still count as images, three to a head, which makes 6.
    EXPECT_THAT(player->moktoClip()->pathLibrary, ElementsAre("", "a", "a.eye", "b", "b.eye"));
    EXPECT_EQ(player->maxImages, 6);
    EXPECT_TRUE(player->hasFrameLabel("two"));
    // Moving one eye must leave the other at its first frame, though both come from one timeline.
    player->gotoAndStop(3, "b.eye");
    EXPECT_EQ(player->getCurrentFrame("a.eye"), 1);
}

TEST_F(PictureJobsTest, APlanGivesTheGraphTheBodiesAndObjectsThatRestOnTheirStills) {
    addHut();
    ASSERT_THAT(bake(assets), IsEmpty());
    const BuildingData data = BuildingData::getFromAmfFile(HUT + "buildingData.amf");

    // The first star follows the iterator and the second the pointer in the list. The door's name
    // is made from the plan's `door = { 2, 40 }`.
    const GraphVert& door = **std::ranges::find(data.vertsList, GraphVert::DOOR, &GraphVert::type);
    EXPECT_EQ(door.doorName(), "door_2_40");
    const GraphVert& exit = **std::ranges::find(data.vertsList, 0, &GraphVert::roomID);
    // The exit is in the hall's left side, so it leads straight towards smaller x.
    EXPECT_LT(exit.nodeDiff.x, 0);
    EXPECT_EQ(exit.nodeDiff.y, 0);
    EXPECT_EQ(exit.node2->verts.size(), 1u);
    EXPECT_EQ(std::ranges::count(data.nodesList, GraphNode::WINDOW, &GraphNode::type), 1);

    const HauntableData& pot = data.hauntables.at(0);
    EXPECT_EQ(data.physicsHauntableList.at(0).x, 100);
    EXPECT_EQ(pot.powers.at(0).soundDelay, 10);

    TextureManager::addAtlas("hut", HUT + "hutFore");
    TextureManager::loadAtlas("hut");
    Image still(TextureManager::getTextureByName("hut", "u7"));
    // Undoes the 1.5 pixels a unit at which the still is stored, then shifts it so that its origin
    // falls on that of the clip.
    still.setScale(1 / 1.5);
    still.setPosition(-pot.unhauntedCenter.x, -pot.unhauntedCenter.y);
    // Puts the origin at (120, 210) of the 240 by 240 picture, at three pixels a unit, which
    // leaves room for the whole pot above it.
    const Matrix view = Matrix::translation(40, 70).then(Matrix::scaling(3, 3));
    const Bitmap resting = still.drawToBitmap(240, 240, view);
    const Bitmap possessed =
        play(pot.moktoClip, "town/hauntables/haunt7", "h")->graphic->drawToBitmap(240, 240, view);
    // The possessed one also glows, but its solid part must be the same.
    int solid = 0, astray = 0;
    for (std::size_t at = 0; at < resting.pixels().size(); ++at) {
        // A pixel is astray if it is solid at rest but clearly less so in the clip, or clear at
        // rest but nearly solid in the clip. The range between leaves room for soft edges and for
        // the glow.
        const int a = resting.pixels()[at].a, b = possessed.pixels()[at].a;
        solid += a == 255;
        astray += (a == 255 && b < 230) || (a == 0 && b > 200);
    }
    // The body alone covers about 41 by 40 units, near 14,800 pixels at this scale. The floor
    // keeps two empty pictures from passing as equal.
    EXPECT_GT(solid, 10000);
    EXPECT_EQ(astray, 0);
}

TEST_F(PictureJobsTest, ACreatureThatGrowsOutOfAnObjectWearsItsOwnFaceAndTheRaysFlyClearOfIt) {
    // The imp is far larger than the pot it comes from.
    const auto player = playImpOfHeight(140);

    // Two frames after the strike at 6, and before the imp is hidden at 20.
    player->gotoAndStop(8, "inner");
    player->render();

    // Mint is the colour of the ghost's face and of the rays: none of it may be over the imp.
    const Bitmap strike = player->graphic->drawToBitmap(
        400, 400, Matrix::translation(133, 200).then(Matrix::scaling(1.5, 1.5)));
    int over = 0, clear = 0;
    for (int y = 0; y < strike.height(); ++y) {
        for (int x = 0; x < strike.width(); ++x) {
            const Colour pixel = strike.at(x, y);
            // Keeps only opaque pixels with much green and little red. The pot and the imp are red
            // and fail on both colours.
            if (pixel.a < 250 || pixel.g < 230 || pixel.r > 170)
                continue;
            // The imp's box in pixels: with the origin at (199.5, 300) and 1.5 pixels a unit, its
            // 120 by 140 units cover x from 109.5 to 289.5 and y from 90 to 300.
            const bool onImp = x >= 110 && x < 290 && y >= 90 && y < 300;
            (onImp ? over : clear) += 1;
        }
    }
    EXPECT_EQ(over, 0);
    // Without this floor, a picture with no rays at all would pass the check above.
    EXPECT_GT(clear, 7 * 60) << "every ray shows";
}

/// A pot that can be pushed is held to the room as it stands at the start.
class RaysInTheHallTest : public PictureJobsTest, public testing::WithParamInterface<std::string> {};

TEST_P(RaysInTheHallTest, TheRaysOfAStrikeThatFillsItsRoomStayEvenAndInsideTheRoom) {
    // The hall is 250 high and the pot stands 100 from its left wall: the imp all but fills the room, and
    // rays flying on past it would land in the room above and beyond the wall. Between the imp and the wall
    // there is room only for small rays.
    const auto player = playImpOfHeight(220, GetParam());

    // At a pixel a unit with the pot's foot at (200, 280), the hall is x 100 to 600 and y 30 to 280.
    int inside = 0, outside = 0, left = 0, right = 0;
    // Adds up six frames, from the strike on, so that a ray which leaves the room only late in its
    // flight is caught as well.
    for (int frame = 6; frame <= 16; frame += 2) {
        player->gotoAndStop(frame, "inner");
        player->render();
        const Bitmap shot = player->graphic->drawToBitmap(700, 320, Matrix::translation(200, 280));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Colour pixel = shot.at(x, y);
                if (pixel.a < 250 || pixel.g < 230 || pixel.r > 170)
                    continue;
                (x >= 100 && x < 600 && y >= 30 && y < 280 ? inside : outside) += 1;
                (x < 200 ? left : right) += 1;
            }
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 7 * 20) << "the rays still show";
    // The sides are split at x 200, the middle of the pot. The counts may differ by a tenth of
    // their sum: 550 against 450 passes, 560 against 440 does not.
    EXPECT_NEAR(left, right, (left + right) / 10) << "the fan is even, not all to the open side";
}

// The text is pasted into the pot's definition just before `powers`, so an entry must end with a
// comma, and an empty one leaves the pot without a move.
INSTANTIATE_TEST_SUITE_P(
    FixedSlidingAndFloating, RaysInTheHallTest,
    testing::Values(
        "", R"(move = { type = "slide", strength = 14, sound = "WOOD CREAK", length = 12, play = {} },)",
        R"(move = { type = "float", strength = 14, sound = "WOOD CREAK", length = 12, play = {} },)"));

TEST_F(PictureJobsTest, RefusesAnAtlasOrAClipThatLacksWhatTheGameAsksForByName) {
    // The first atlas has "sky" but no "ground", and the second labels "adult" but not "child".
    // One bake must report both, so a failed job may not keep the other from running.
    content.write("a/atlas.lua", R"(local dot = require("lib.svg").picture '<circle r="4"/>'
        return { file = "town/skygroundsigns/skygroundsigns", textures = { sky = dot } })");
    content.write("b/atlas.lua", R"(local clip = require "lib.clip"
        local people = clip.timeline({ {} }, { adult = 1 })
        return { file = "b", clips = { { prefix = "p", file = "town/people/people.amf", timeline = people } } })");
    EXPECT_THAT(bake(assets), ElementsAre(HasSubstr("a/atlas.lua: the game needs the texture \"ground\""),
                                          HasSubstr("b/atlas.lua:2: the game needs the label \"child\"")));
}

TEST_F(PictureJobsTest, TheSameSourcesGiveTheSameBytes) {
    addHut();
    const test::TempFolder again;
    ASSERT_THAT(bake(assets), IsEmpty());
    ASSERT_THAT(bake(again), IsEmpty());
    const std::vector<std::string> files = listFiles(assets.path(), "", "");
    // Comparing the lists first makes the loop sufficient: a file that only the second bake wrote
    // would otherwise go unnoticed.
    ASSERT_EQ(files, listFiles(again.path(), "", ""));
    for (const std::string& file : files)
        EXPECT_TRUE(Workspace({{}, assets.path()}).readAsset(file) ==
                    Workspace({{}, again.path()}).readAsset(file))
            << file;
}

TEST_F(PictureJobsTest, RefusesBadContentAndSaysWhere) {
    const Fault faults[] = {
        {"objects/pot.svg", POT_DRAWING, "brass", "brasss",
         "pot.svg:3: the palette has no colour \"brasss\""},
        {"objects/pot.svg", POT_DRAWING, "</g>", "", "pot.svg:4: "},
        {"objects/pot.svg", POT_DRAWING, "</g>", "<text>Tea</text></g>", "pot.svg:3: text needs a font"},
        {"objects/pot.svg", POT_DRAWING, "</g>", "<text font-family='Nowhere'>Tea</text></g>",
         "pot.svg:3: the font \"Nowhere\" is not installed"},
        {"objects/pot.lua", POT, "lid =", "lib =", "pot.lua:3: track 'lib': the drawing has no such piece"},
        {"objects/pot.lua", POT, "y = -20", "up = 20", "pot.lua:3: track 'lid': a key has no field 'up'"},
        {"objects/pot.lua", POT, "BUBBLES", "BUBBLE", "pot.lua:3: there is no sound \"BUBBLE\""},
        {"objects/pot.lua", POT, "id = 7", "id = 700", "plan.lua:2: "},
        {"objects/pot.lua", POT, "level = 0", "level = 9", "plan.lua:4: a room that people visit needs"},
        {"plan.lua", PLAN, "doorways =", "unused =", "plan.lua:5: nobody can walk here"},
        {"plan.lua", PLAN, "shed", "hall", "plan.lua:5: a room needs a name of its own"},
        {"plan.lua", PLAN, "left = 524", "left = 510",
         "plan.lua:5: this room must be at least 20 from 'hall'"},
    };
    for (const Fault& fault : faults) {
        // One fault may bring several messages, so the expected one need only be among them.
        addHutWith(fault);
        EXPECT_THAT(bake(assets), testing::Contains(HasSubstr(fault.message))) << fault.to;
    }
}

TEST_F(PictureJobsTest, RefusesABuildingThatLacksWhatTheGameCountsOn) {
    // A minimal head-up display whose captions are "Boil" and "MOVE". "Boil" is the power of the
    // unspoilt pot, so a pot with "Stew" has no caption.
    const std::string hud = R"(local clip = require "lib.clip"
        local function named(name, inner) return clip.group(clip.place(inner, { name = name })) end
        local captions = clip.labelled { { "Boil", {} }, { "MOVE", {} } }
        local slot = named("nameText", captions)
        local bottom = clip.group { clip.place(slot, { name = "power1" }), clip.place(slot, { name = "power3" }) }
        return { file = "captions", clips = { { prefix = "h", file = "town/hud/hud.amf",
                 timeline = named("bottom", bottom) } } })";
    content.write("town/hud/atlas.lua", hud);
    // The file is empty, yet the unspoilt hut must pass with it. "CARTOON SPIN" has no such file.
    assets.write("mp3/sfx/hauntables/BUBBLES.mp3", "");
    // The door sound names `door_2_40`, which must match the door in the plan, so moving that door
    // to 41 leaves the sound without a doorway.
    BuildingPlan plan{.name = "hut", .manVoices = {"Posh"}, .doorSounds = {{"door_2_40", "WoodDoor"}}};
    const auto complaint = [&]() -> std::string {
        // The bake itself must succeed even with the fault, which shows that only `checkBuilding`
        // finds it. The check comes second because it needs the baked results.
        EXPECT_THAT(bake(assets), IsEmpty());
        Workspace workspace({content.path(), assets.path()});
        try {
            checkBuilding(workspace, plan, HUT + "plan.lua");
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    };

    const Fault faults[] = {
        {"plan.lua", PLAN, "exits =", "unused =", "plan.lua:2: people need an exit"},
        {"plan.lua", PLAN, "windows =", "unused =", "plan.lua:2: people need a window"},
        {"plan.lua", PLAN, "2, 40", "2, 41", "plan.lua:2: no doorway is door_2_40"},
        {"objects/pot.lua", POT, "BUBBLES", "CARTOON SPIN", "pot.lua:3: no recipe makes the sound"},
        {"objects/pot.lua", POT, "Boil", "Stew", "pot.lua:3: the head-up display has no caption \"Stew\""},
    };
    for (const Fault& fault : faults) {
        addHutWith(fault);
        EXPECT_THAT(complaint(), HasSubstr(fault.message));
    }

    // The unspoilt hut must pass, or the complaints above could have had some other cause. It also
    // leaves the nurse, added next, as the only thing wrong.
    addHut();
    EXPECT_EQ(complaint(), "");
    plan.specialsList = {Ghost::GHOST_NURSE};
    EXPECT_THAT(complaint(), HasSubstr("plan.lua:2: the special \"nurse\" is missing"));
}

} // namespace
} // namespace qel::bake
