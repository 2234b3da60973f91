/*
 * Runs the achievements service on a headless host whose clock the tests advance by hand, with
 * progress stored in a temporary folder. Rebuilding host and service over that same folder stands
 * for quitting and starting again. The tests follow a submission to its delayed answer and its
 * store, a store with bad contents back to the generation before, and an unlock to its popup.
 */
#include "framework/apis/local/LocalAchievements.h"

#include "framework/resize/ResizableStage.h"
#include "platform/core/Error.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

class LocalAchievementsTest : public testing::Test {
protected:
    LocalAchievementsTest() { restart(); }

    void restart() {
        host.emplace(HeadlessOptions{.storageFolder = folder.path()});
        service.emplace();
        service->addAchievement("first", "FIRST");
        service->addAchievement("second", "SECOND");
    }

    test::TempFolder folder;
    std::optional<HeadlessHost> host;
    std::optional<LocalAchievements> service;
};

TEST_F(LocalAchievementsTest, ProgressChangesAtOnceIsAnsweredLaterAndOutlastsTheRun) {
    std::vector<std::string> answers;
    // The handler hears of both submissions, not just the one it was added to, and for both the
    // answer comes after 10 ms.
    const auto submitted = service->submitAchievement("first", 0.5).add([&](const std::string& name) {
        answers.push_back(name);
    });
    service->submitAchievement("second");
    EXPECT_EQ(service->getByName("second")->progress, 1);
    EXPECT_THROW(service->submitAchievement("third"), Error);
    host->advance(9);
    EXPECT_TRUE(answers.empty());
    host->advance(1);
    EXPECT_THAT(answers, testing::ElementsAre("first", "second"));

    restart();
    // The store is keyed by the second argument of addAchievement(), not by the name used in
    // calls.
    EXPECT_EQ(LocalStore::open("achievementsData").find("SECOND")->number(), 1);
    service->loadAchievements();
    EXPECT_EQ(service->getByName("first")->progress, 0.5);
}

TEST_F(LocalAchievementsTest,
       AStoreWithAnythingButProgressesOfItsAchievementsGivesWayToThePreviousGeneration) {
    for (const auto& [id, value] : std::vector<std::pair<std::string, amf::Value>>{
             {"SECOND", "yes"}, {"SECOND", 2}, {"SECOND", -0.5}, {"SECOND", nullptr}, {"THIRD", 1}}) {
        restart();
        service->submitAchievement("first", 0.5);
        LocalStore& store = LocalStore::open("achievementsData");
        // This entry is valid, so finding 0.5 and not 1 below shows that one bad entry discards
        // the whole generation, not just itself.
        store.set("FIRST", 1);
        store.set(id, value);
        store.flush();

        restart();
        bool loaded = false;
        const auto connection = service->loadAchievements().add([&](bool success) { loaded = success; });
        host->advance(10);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(service->getByName("first")->progress, 0.5) << id;
        EXPECT_EQ(service->getByName("second")->progress, 0) << id;
        EXPECT_TRUE(host->logged(id)) << id;
        EXPECT_TRUE(host->logged("Going on from the previous generation")) << id;
        files::remove(folder.path() / "achievementsData.store.damaged");
    }
}

TEST_F(LocalAchievementsTest, ThePopupShowsEachUnlockInTurnForSixSeconds) {
    const auto clip = std::make_shared<FrameClip>();
    clip->addFrame(nullptr, "first");
    clip->addFrame(nullptr, "second");
    ResizableStage::viewport = {-640, -400, 1280, 800};
    service->popup =
        std::make_unique<AchievementPopupClassic>(clip, AchievementPopupClassic::TOP_RIGHT, 10, 20);

    service->submitAchievement("first", 0.5);
    EXPECT_FALSE(clip->visible());
    service->submitAchievement("second");
    service->submitAchievement("first");
    // The viewport's right edge is -640 + 1280 = 640 and its top is -400; the margins of 10 and 20
    // give 630 and -380.
    EXPECT_EQ((Point{clip->x(), clip->y()}), (Point{630, -380}));

    for (const char* name : {"second", "first"}) {
        host->advance(3000);
        EXPECT_EQ(clip->currentLabel(), name);
        EXPECT_EQ(clip->alpha(), 1);
        // At 5.5 seconds the popup is half faded; the last 500 ms bring it to its six seconds and
        // let the next one in.
        host->advance(2500);
        EXPECT_NEAR(clip->alpha(), 0.5, 0.1);
        host->advance(500);
    }
    host->advance(100);
    EXPECT_FALSE(clip->visible());
}

} // namespace
} // namespace qel
