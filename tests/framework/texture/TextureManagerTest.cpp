/*
 * Writes small atlases to a temporary folder and checks how the static texture manager registers,
 * loads, looks up, unloads and destroys them. An atlas must be added before it can be loaded, and
 * some loads answer only after the host has run frames or advanced its clock. ATF pages are red
 * and PNG pages green, so a drawn letter shows which one was used. A counter records how often the
 * shared callback was answered.
 */
#include "framework/texture/TextureManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/texture/TextureData.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/image/Atf.h"
#include "platform/image/Png.h"
#include "support/Folders.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Manager = TextureManager;

constexpr int ATF = Manager::TEXTURE_TYPE_ATF;
constexpr int PNG = Manager::TEXTURE_TYPE_PNG;

struct TextureManagerTest : testing::Test {
    TextureManagerTest() { AssetManager::setAssetSource(std::make_unique<FileAssetSource>()); }

    /// One part: a red ATF and a green half-size PNG. The pictures are told apart by their widths.
    void writePart(const std::string& file,
                   const std::vector<std::pair<std::string, double>>& widths = {{"p0", 16}}) {
        std::vector<TextureAtlas::Entry> entries;
        for (const auto& [name, width] : widths)
            entries.push_back({name, {0, 0, width, 16}});
        // All regions start at the same corner and differ only in width; the tests tell them apart
        // by size, not by content.
        folder.write(file + ".xml", TextureAtlas::writeDescription(file, entries));
        // The ATF is 16 pixels wide and the PNG 8, so the PNG covers a 16-wide region only at half
        // scale.
        folder.write(file + ".atf", asText(encodeAtf(compressDxt(picture({"R"}, 16), DxtFormat::Dxt5))));
        folder.write(file + ".png", asText(encodePng(picture({"G"}, 8))));
    }

    static std::vector<double> widths(const std::shared_ptr<const TextureList>& list) {
        std::vector<double> result;
        for (const auto& texture : *list)
            result.push_back(texture->width());
        return result;
    }

    // Draws the texture and gives the letter of its colour, or "." where nothing was drawn.
    static std::string look(const std::shared_ptr<Texture>& texture) {
        return letters(Image(texture).drawToBitmap(1, 1));
    }

    TempFolder folder;
    HeadlessHost host{{.applicationFolder = folder.path()}};
    int answers = 0;
    Manager::Callback answer = [this] { ++answers; };
};

TEST_F(TextureManagerTest, ListsRunInNumericOrderAcrossParts) {
    // Part a3 is found although there is no a2. By text p10 would come before p2, and by part p11
    // before p1, so the expected 1, 2, 10, 11 needs sorting by number over both. The name "pb" has
    // no number and stays out.
    writePart("a1", {{"p10", 10}, {"pb", 15}, {"p2", 2}, {"box", 1}, {"longer2", 2}, {"longer1", 1}});
    writePart("a3", {{"p11", 11}, {"p1", 1}, {"box", 3}});
    Manager::addAtlas("atlas", "a", {"p", "q", "longer"});
    Manager::loadAtlas("atlas");

    EXPECT_THAT(widths(Manager::getTextureList("atlas", "p")), ElementsAre(1, 2, 10, 11));
    EXPECT_THAT(widths(Manager::getTextureList("atlas", "longer")), ElementsAre(2, 1));
    // A prefix that was asked for but matches nothing gives an empty list; "b", never asked for,
    // gives null.
    EXPECT_THAT(widths(Manager::getTextureList("atlas", "q")), ElementsAre());
    EXPECT_EQ(Manager::getTextureList("atlas", "b"), nullptr);
    // Both parts have a "box", and the later part's, 3 wide, is the one found.
    EXPECT_EQ(Manager::getTextureByName("atlas", "box")->width(), 3);
    EXPECT_THROW(Manager::getTextureByName("atlas", "nothing"), Error);

    TextureData atlas("atlas", "a", {"p"});
    atlas.load({}, ATF, false);
    // The list is 1, 2, 10, 11, so place 2 holds the texture of width 10. There is no place 11, so
    // that id is looked up as the name "p11".
    EXPECT_EQ(atlas.getTextureByID(2)->width(), 10) << "by its place in the list";
    EXPECT_EQ(atlas.getTextureByID(11)->width(), 11) << "by its name";
}

TEST_F(TextureManagerTest, UnloadingFreesThePixelsAndKeepsTheDescription) {
    writePart("a");
    Manager::addAtlas("atlas", "a");
    Manager::loadAtlas("atlas", answer);
    // Loading a loaded atlas answers again, while the unknown name never answers, hence two
    // answers.
    Manager::loadAtlas("atlas", answer);
    Manager::loadAtlas("unknown", answer);
    EXPECT_EQ(answers, 2);

    const auto texture = Manager::getTextureByName("atlas", "p0");
    Manager::unloadAtlas("atlas");
    // The texture object is still held here but draws nothing, as its pixels were freed with the
    // atlas.
    EXPECT_EQ(look(texture), ".");
    EXPECT_THROW(Manager::getTextureList("atlas", "p"), Error);

    // With the description deleted from disk, the reload can succeed only from the one kept in
    // memory. The picture itself is read from its file again.
    std::filesystem::remove(folder.path() / "a.xml");
    Manager::loadAtlas("atlas");
    EXPECT_EQ(look(Manager::getTextureByName("atlas", "p0")), "R");
    Manager::destroyAtlas("atlas");
    // A destroyed atlas gives null, where an unloaded one throws when asked for a list.
    EXPECT_EQ(Manager::getTextureByName("atlas", "p0"), nullptr);
}

TEST_F(TextureManagerTest, BackgroundLoadAnswersOnceAndOnlyItsOwnCaller) {
    writePart("a1");
    writePart("a2", {{"p1", 8}});
    Manager::addAtlas("atlas", "a", {"p"});
    // Unloading cancels this request, so its callback must not run, not even when the next load of
    // the same atlas finishes.
    Manager::loadAtlas(
        "atlas", [] { FAIL() << "unloaded meanwhile"; }, ATF, true);
    Manager::unloadAtlas("atlas");
    Manager::loadAtlas("atlas", answer, ATF, true);
    // A request made while a load is open neither joins it nor answers, so only the caller before
    // it is told.
    Manager::loadAtlas("atlas", [] { FAIL() << "asked while loading"; });
    EXPECT_EQ(answers, 0);

    host.runFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(widths(Manager::getTextureList("atlas", "p")), ElementsAre(16, 8));
}

TEST_F(TextureManagerTest, HalfSizePngCoversTheSameArea) {
    Manager::scale = 0.5;
    Manager::defaultTextureType = PNG;
    writePart("a");
    Manager::addAtlas("atlas", "a");
    // A PNG load without a callback is refused with an exception.
    EXPECT_THAT([] { Manager::loadAtlas("atlas"); }, ThrowsMessage<Error>("Missing loading handler for PNG"));

    Manager::loadAtlas("atlas", [&] {
        const auto texture = Manager::getTextureByName("atlas", "p0");
        // The page is 8 pixels wide, and at scale 0.5 it covers 8 / 0.5 = 16.
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(look(texture), "G");
        // Destroys the atlas from inside its own load callback, which the manager has to
        // withstand.
        Manager::destroyAtlas("atlas");
        ++answers;
    });
    host.runFrames();
    EXPECT_EQ(answers, 1);
}

TEST_F(TextureManagerTest, FaultsNameTheFile) {
    const auto faultOf = [&](const std::string& file, int type = ATF) -> std::string {
        try {
            Manager::addAtlas(file, file);
            Manager::loadAtlas(file, answer, type);
            // Inside the try block, because a fault may come up while frames run and not only from
            // loadAtlas() itself.
            host.runFrames();
        } catch (const Error& error) {
            return error.what();
        }
        return "none";
    };
    // For "noFirst" only part 2 is written, so the fault names part 1. The files of "tooSmall"
    // stay intact: its 8-pixel PNG simply does not reach across a 16-wide region at the scale used
    // here.
    for (const char* file : {"badXml", "badAtf", "noAtf", "badPng", "noFirst2", "tooSmall"})
        writePart(file);
    folder.write("badXml.xml", "<TextureAtlas");
    folder.write("badAtf.atf", "ATF");
    folder.write("badPng.png", "PNG");
    std::filesystem::remove(folder.path() / "noAtf.atf");

    EXPECT_THAT(faultOf("absent"), HasSubstr("absent.xml"));
    EXPECT_THAT(faultOf("noFirst"), HasSubstr("noFirst1.xml"));
    EXPECT_THAT(faultOf("badXml"), HasSubstr("badXml.xml"));
    EXPECT_THAT(faultOf("badAtf"), HasSubstr("badAtf.atf"));
    EXPECT_THAT(faultOf("noAtf"), HasSubstr("noAtf.atf"));
    EXPECT_THAT(faultOf("badPng", PNG), HasSubstr("badPng.png"));
    EXPECT_THAT(faultOf("tooSmall", PNG), HasSubstr("tooSmall.png"));
    // A load that fails must not call its callback.
    EXPECT_EQ(answers, 0);
}

TEST_F(TextureManagerTest, ReplacedAtlasLastsWhileShownAndCannotDestroyItsSuccessor) {
    writePart("a");
    const auto first = Manager::addAtlas("atlas", "a");
    Manager::loadAtlas("atlas");
    auto texture = Manager::getTextureByName("atlas", "p0");
    // Watches the page without keeping it alive; only the atlas and the texture above can do that.
    const std::weak_ptr page = texture->page();

    const auto second = Manager::addAtlas("atlas", "a");
    // The old registration no longer matches the name, so this call must leave the new atlas
    // alone.
    Manager::destroyAtlas("atlas", first);
    EXPECT_EQ(Manager::registration("atlas"), second);
    EXPECT_EQ(look(texture), "R");
    // The replaced atlas has let go of the page, so the texture was its last owner.
    texture.reset();
    EXPECT_TRUE(page.expired());

    Manager::destroyAtlas("atlas", second);
    EXPECT_EQ(Manager::registration("atlas"), 0u);
}

TEST_F(TextureManagerTest, BatchesPauseBetweenTheirSteps) {
    writePart("a");
    // The scales 1 and 2 belong to x and y in turn, which is why y's region of 16 ends up 8 wide.
    Manager::addAtlasBatch({"x", "y"}, {"a", "a"}, {{}, {}}, {1, 2}, answer, 0);
    // The first atlas is added at once and the second after a pause of more than 19 and at most 21
    // ms.
    host.advance(19);
    EXPECT_NE(Manager::registration("x"), 0u);
    EXPECT_EQ(Manager::registration("y"), 0u);
    host.advance(2);
    EXPECT_EQ(answers, 1);

    // The repeated x still takes a step of its own, so three names mean two pauses: no answer
    // after 39 ms, but one after 41.
    Manager::loadAtlasBatch({"x", "x", "y"}, answer);
    EXPECT_NO_THROW(Manager::getTextureByName("x", "p0"));
    host.advance(39);
    EXPECT_EQ(answers, 1);
    host.advance(2);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Manager::getTextureByName("y", "p0")->width(), 8);
}

} // namespace
} // namespace qel::test
