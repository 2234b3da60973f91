/*
 * Checks how asset ids lead to files, cached bytes, sounds, images and movie classes, and what
 * comes back when they can't. The manager is static, so the fixture installs a source over a
 * temporary assets folder before each test. Bytes and sounds are there as soon as they are asked
 * for, while an image that exists arrives only once the host runs frames.
 */
#include "framework/assets/AssetManager.h"

#include "framework/assets/sources/FileAssetSource.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/image/Png.h"
#include "platform/sound/Decoder.h"
#include "support/Folders.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        auto files = std::make_unique<FileAssetSource>("assets/");
        // The manager takes ownership, so this plain pointer is kept to register movie classes
        // later. It is good only while the manager holds this source.
        source = files.get();
        AssetManager::setAssetSource(std::move(files));
        AssetManager::addAssetTypeSource("txt", "words/");
    }

    test::TempFolder folder;
    HeadlessHost host{{.applicationFolder = folder.path()}};
    FileAssetSource* source;
};

TEST_F(AssetManagerTest, TheLastExtensionChoosesTheFolder) {
    folder.write("assets/words/a b/one.old.txt", "one");
    folder.write("assets/plain", "two");
    EXPECT_EQ(AssetManager::getStringFromBytes("a b/one.old.txt"), "one");
    EXPECT_EQ(AssetManager::getStringFromBytes("plain"), "two");
    // Without the flag the path starts at the asset root; with it, "a b" is found under words/ and
    // the names start from there.
    EXPECT_THAT(AssetManager::listAssetsInPath(""), ElementsAre("plain", "words/a b/one.old.txt"));
    EXPECT_THAT(AssetManager::listAssetsInPath("a b", true), ElementsAre("one.old.txt"));
}

TEST_F(AssetManagerTest, IdsThatNameNoFileInsideTheFolderAreMissing) {
    folder.write("secret", "no");
    folder.write("assets/words/there.txt", "yes");
    std::vector<std::string> reported;
    const auto connection =
        AssetManager::onMissing().add([&](const std::string& id) { reported.push_back(id); });

    // The file secret does exist, one level above assets/, and words/ followed by /there.txt would
    // lead to a real file. Ids pointing at those must be refused for their form, not for want of a
    // file.
    const std::vector<std::string> ids{
        "absent.txt", "", "words", "../secret", "words/../../secret", "/there.txt", folder.path() / "secret"};
    for (const std::string& id : ids) {
        EXPECT_FALSE(AssetManager::hasAsset(id)) << id;
        EXPECT_EQ(AssetManager::getByteArray(id), nullptr) << id;
    }
    // Each id was asked for twice but is reported once, so only one of the two calls reports.
    EXPECT_EQ(reported, ids);
    EXPECT_THAT(host.logLines(), testing::IsEmpty());
}

TEST_F(AssetManagerTest, AStoredCacheReplacesTheOldOneAndServesAbsentFiles) {
    folder.write("assets/words/a.txt", "cached");
    AssetManager::cacheAllAssetsInPath("", true);
    AssetManager::cacheAsset("absent.txt");
    folder.write("assets/all.cch", asText(AssetManager::getCacheBytes(*AssetManager::assetCache())));
    AssetManager::uncacheAsset("a.txt");
    std::filesystem::remove(folder.path() / "assets/words/a.txt");
    EXPECT_FALSE(AssetManager::hasAsset("a.txt"));

    AssetManager::cacheAsset("all.cch");
    AssetManager::loadAssetCache("all.cch");
    // The one entry is a.txt: absent.txt was never stored, and the all.cch cached just above went
    // with the old cache.
    EXPECT_EQ(AssetManager::assetCache()->size(), 1);
    EXPECT_TRUE(AssetManager::hasAsset("a.txt"));
    EXPECT_EQ(AssetManager::getStringFromBytes("a.txt"), "cached");
    EXPECT_EQ(AssetManager::getByteArray("a.txt"), AssetManager::getByteArray("a.txt"));
}

TEST_F(AssetManagerTest, ASoundComesFromTheCacheBeforeItsFileAndOutlastsBoth) {
    folder.write("assets/s.wav", test::steadyPcm(100, 0.5));
    const SharedSound fromFile = AssetManager::loadSound("s.wav");
    AssetManager::cacheAsset("s.wav");
    std::filesystem::remove(folder.path() / "assets/s.wav");
    // The new file differs in level and length, so the 0.5 and 100 expected of the second sound
    // can only come from the cached bytes.
    folder.write("assets/s.wav", test::steadyPcm(200, 0.25));
    const SharedSound fromCache = AssetManager::loadSound("s.wav");
    AssetManager::clearAssetCache();

    for (const SharedSound& sound : {fromFile, fromCache}) {
        SampleFrame frame;
        sound->open()->read({&frame, 1});
        EXPECT_EQ(frame.left, 0.5);
        EXPECT_EQ(sound->length(), 100);
    }
}

TEST_F(AssetManagerTest, PlayGoesOnWithoutABadCacheOrSound) {
    folder.write("assets/bad.cch", "\x04\x01");
    for (const char* id : {"bad.cch", "absent.cch"}) {
        // Gives each round a cache to lose: a failed load leaves none at all, not the old one.
        AssetManager::cacheAsset("bad.cch");
        AssetManager::loadAssetCache(id);
        EXPECT_EQ(AssetManager::assetCache(), nullptr);
        EXPECT_TRUE(host.logged(id));
    }

    folder.write("assets/bad.mp3", "not a sound.");
    EXPECT_EQ(AssetManager::loadSound("bad.mp3"), nullptr);
    EXPECT_TRUE(host.logged("bad.mp3"));
}

TEST_F(AssetManagerTest, AnImageListAnswersOnceWhenAllItsImagesHave) {
    const Bitmap picture(3, 2, Colour::rgb(0x336699));
    folder.write("assets/p.png", asText(encodePng(picture)));
    std::vector<LoadedAssets> answers;
    const auto keep = [&](LoadedAssets assets) { answers.push_back(std::move(assets)); };

    AssetManager::loadImageList({}, keep);
    AssetManager::loadImageList({{"gone", "gone.png"}}, keep);
    AssetManager::loadImageList({{"gone", "gone.png"}, {"there", "p.png"}}, keep);
    // The empty list and the one with only a missing file have answered without a frame; the third
    // waits for p.png.
    EXPECT_EQ(answers.size(), 2);
    host.runFrames(2);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[2].at("gone"), nullptr);
    EXPECT_EQ(*answers[2].at("there")->bitmapData(), picture);
}

TEST_F(AssetManagerTest, ADamagedImageIsAnErrorThatNamesIt) {
    folder.write("assets/bad.png", "not a picture");
    AssetManager::loadImage("bad.png", [](auto, auto) { ADD_FAILURE(); });
    // The error comes out of the frame that finishes the loading, not out of loadImage(), and the
    // callback is skipped.
    EXPECT_THAT([&] { host.runFrames(); }, testing::ThrowsMessage<Error>(HasSubstr("bad.png")));
}

TEST_F(AssetManagerTest, AKeptMovieGivesTheApplicationsClassesUntilUnloaded) {
    folder.write("assets/p.png", asText(encodePng(Bitmap(1, 1))));
    // The class comes from this registration; the picture only gives the film something to load.
    source->addMovieClass("Lamp", [] { return std::make_shared<Sprite>(); });
    AssetManager::loadImage(
        "p.png", [](auto, auto) {}, "film", true);
    host.runFrames();

    EXPECT_NE(AssetManager::getClassFromAssetMovie("film", "Lamp")(), nullptr);
    EXPECT_THROW(AssetManager::getClassFromAssetMovie("film", "Chair"), Error);
    AssetManager::unloadAssetMovie("film");
    EXPECT_THROW(AssetManager::getClassFromAssetMovie("film", "Lamp"), Error);
}

} // namespace
} // namespace qel
