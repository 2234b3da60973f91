/*
 * Checks what the HUD shows for given values by reading the frames and images of its clip. The
 * fixture writes a small clip and atlas whose element names and frame counts stand for the real
 * ones, then makes the HUD from them. Setters choose frames at once, while positions of images are
 * read after update() has laid the clip out. The iris is tested apart from the clip, by running
 * the host's clock and by drawing it to a bitmap.
 */
#include "game/town/hud/HUD.h"

#include "framework/texture/TextureManager.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/image/Bitmap.h"
#include "support/TownFixture.h"

namespace qel::test {
namespace {

class HUDTest : public TownFixture {
protected:
    HUDTest() {
        // The label order gives the second number in slots(): MOVE is 1, RATTLE 2, SMASH 3 and
        // RISE 4.
        const auto slot = [](const char* name) {
            return timeline(name, 5,
                            {image("plate"), labelled("nameText", {"MOVE", "RATTLE", "SMASH", "RISE"})});
        };
        assets.writeClip(
            "town/hud/hud.amf",
            timeline("", 1,
                     {timeline("top", 1, {image("strip"), timeline("museumLeft", 21), timeline("bells", 10)}),
                      timeline("bottom", 1,
                               {image("bar"), timeline("atmosphere", 8), timeline("action", 330),
                                slot("power1"), slot("power2"), slot("power3")}),
                      timeline("arrowLeft", 10, {image("arrow")}), timeline("arrowRight", 10)}));
        assets.writeAtlas("hud", {{"hud0"}, {"box"}, {"corner", 235, 235}});
        TextureManager::addAtlas("hud", "hud", {"hud"});
        TextureManager::loadAtlas("hud");
        // Made last, once the clip has been written and the atlas loaded.
        hud = std::make_unique<HUD>();
    }

    int frameOf(const std::string& path) const { return hud->player().getCurrentFrame(path); }

    /// Each power slot as its frame and the frame of its name, or as nothing when hidden.
    std::string slots() const {
        std::string text;
        for (const std::string path : {"bottom.power1", "bottom.power2", "bottom.power3"}) {
            if (hud->player().getState(path)->visible)
                text += concat(frameOf(path), "/", frameOf(path + ".nameText"));
            text += ";";
        }
        return text;
    }

    std::unique_ptr<HUD> hud;
};

TEST_F(HUDTest, TheSideArrowGrowsHoldsAndFadesForGood) {
    // Frame 1 is the arrow at its fullest and 10 the other end. It grows up to a strength of 1,
    // holds until 1.4, is half gone at 1.5 and stays at 10 from 2.4 on.
    const std::pair<double, int> cases[]{{-3, 10}, {0, 10},  {0.5, 5},  {1, 1},
                                         {1.4, 1}, {1.5, 5}, {2.4, 10}, {3.4, 10}};
    hud->setSideArrowOnLeft(false);
    for (const auto& [strength, frame] : cases) {
        hud->setSideArrowAlpha(strength);
        EXPECT_EQ(frameOf("arrowRight"), frame) << strength;
        EXPECT_EQ(frameOf("arrowLeft"), 10);
    }
}

TEST_F(HUDTest, TheAtmosphereCropsTheBarAndNoOtherPicture) {
    const std::pair<double, int> cases[]{{0, 1}, {100, 8}, {50, 5}};
    for (const auto& [atmosphere, frame] : cases) {
        // The clip is laid out first and the bar cropped afterwards. At 50 the bar is 1496 / 1.5 /
        // 2, about 498.7, wide and shows half of its texture.
        hud->update();
        hud->setAtmosphere(atmosphere);
        EXPECT_EQ(frameOf("bottom.atmosphere"), frame);
        EXPECT_NEAR(hud->player().getImage("bottom.bar")->width(), 1496 / 1.5 * atmosphere / 100, 1e-9);
        EXPECT_EQ(hud->player().getImage("bottom.bar")->textureCoordinates().width, atmosphere / 100);
    }

    // With the bottom strip hidden, the arrow is drawn by the quad that drew the bar.
    hud->setBottomVisible(false);
    hud->update();
    hud->setAtmosphere(50);
    // A crop left over from the bar would give 0.5 here.
    EXPECT_EQ(hud->player().getImage("arrowLeft.arrow")->textureCoordinates().width, 1);
    EXPECT_EQ(hud->player().getImage("arrowLeft.arrow")->width(), 8);
}

TEST_F(HUDTest, CaptionAndSlotsFollowTheObjectAndTheAtmosphere) {
    enter();
    hud->setAtmosphere(39.9);
    hud->setHauntable(&object(SmallHouse::STATUE));
    EXPECT_EQ(frameOf("bottom.action"), 41);
    // The second power needs an atmosphere of 40, so at 39.9 its slot stays at frame 1, while the
    // usable one is at 4.
    EXPECT_EQ(slots(), "4/2;1/3;;");
    hud->update();
    EXPECT_NEAR(hud->player().getImage("bottom.power2.plate")->x(), 893 * 0.4, 1e-9);

    hud->setAtmosphere(40);
    hud->setHauntable(&object(SmallHouse::COFFIN));
    EXPECT_EQ(slots(), "4/2;4/3;1/4;");

    hud->setHaunting(true);
    hud->setHauntable(&object(SmallHouse::VASE));
    EXPECT_EQ(frameOf("bottom.action"), 184);
    // While the ghost is haunting, usable powers show frame 5 instead of 4, and the push takes the
    // third slot under the name MOVE.
    EXPECT_EQ(slots(), "5/2;5/3;3/1;");
    hud->update();
    EXPECT_EQ(hud->player().getImage("bottom.power3.plate")->x(), 0);

    hud->setGhost(7);
    hud->setNearGhost(true);
    // Without an object the slots are hidden although haunting is still set.
    hud->setHauntable(nullptr);
    EXPECT_EQ(frameOf("bottom.action"), 27);
    EXPECT_EQ(slots(), ";;;");
}

TEST_F(HUDTest, TheStripsKeepToTheVisibleEdges) {
    stage.setFullscreen(false);
    host.setWindowBounds({0, 0, 1280, 960});
    step();
    hud->update();
    // The shift fits a picture 1280 by 720 centred in the window: (960 - 720) / 2 = 120 to each
    // side.
    EXPECT_EQ(hud->player().getImage("top.strip")->y(), -120);
    EXPECT_EQ(hud->player().getImage("bottom.bar")->y(), 120);
}

TEST_F(HUDTest, ASecondClosingReplacesTheFirstAndTheIrisStaysShutUntilOpened) {
    std::string calls;
    hud->irisOut([&] { calls += "first"; });
    host.advance(300);
    hud->irisOut([&] { calls += "second"; });
    // The second closing began at 300 and is still running 550 later, so it had its full time and
    // not what was left of the first.
    host.advance(550);
    EXPECT_TRUE(hud->irisingOut);
    host.advance(100);
    EXPECT_EQ(calls, "second");
    EXPECT_FALSE(hud->irisingOut);
    // Closed, the iris stays visible; it is hidden again only after irisIn() has run its course.
    EXPECT_TRUE(hud->iris->visible() && hud->iris->giantBox->visible());

    hud->irisIn();
    host.advance(300);
    EXPECT_TRUE(hud->irisingIn);
    EXPECT_NEAR(hud->iris->radius(), 750, 50);
    host.advance(350);
    EXPECT_FALSE(hud->irisingIn || hud->iris->visible());
}

TEST_F(HUDTest, TheIrisCoversTheLargestViewWhereverItIs) {
    // The corners here are solid, so any bare pixel is a gap between the pieces.
    const Matrix view = Matrix::translation(640, 540).then(Matrix::scaling(0.1, 0.1));
    // Near a corner of the view the pieces must reach almost right across it to leave no gap. The
    // view shows 1280 by 1080 at a tenth of its size.
    for (const double radius : {0.0, 1.0, 300.0}) {
        hud->iris->setPosition(-610, 500);
        hud->iris->setRadius(radius);
        const Bitmap picture = hud->iris->drawToBitmap(128, 108, view);
        EXPECT_EQ(std::ranges::count(picture.pixels(), Colour{}), 0) << radius;
    }

    hud->iris->cornerTL->setVisible(false);
    const Bitmap picture = hud->iris->drawToBitmap(128, 108, view);
    // Uses the radius of 300 left by the loop. The pixel lies at about (-635, 365), up and to the
    // left of the centre and inside the circle's square, so only the hidden corner could cover it.
    // This shows that the count above can find a gap.
    EXPECT_EQ(picture.at(0, 90).a, 0);
}

} // namespace
} // namespace qel::test
