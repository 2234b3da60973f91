/*
 * Runs a stack of screens through pushes, pops, replacements and transitions, and checks the exact
 * order of their hooks. Logged screens append each call to one shared string, which the tests take
 * and empty between steps. A swap may stay open while the new screen loads, and a removed screen
 * is destroyed only in a later frame, so many tests run the host's frames before they compare. The
 * last test uses real GPU screens with assets and atlases from files.
 */
#include "framework/screens/ScreenManager.h"

#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/screens/screens/GpuScreen.h"
#include "framework/texture/TextureManager.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/image/Png.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <utility>

namespace qel {
namespace {

// At namespace scope, so it outlives the screens, whose destructors still write to it.
std::string calls;

std::string takeCalls() {
    return std::exchange(calls, {});
}

/// Writes down every hook, with the other screen's name where there is one.
struct LoggedScreen : AbstractScreen {
    // A slow screen never reaches the base class's load(), so its load stays open until a test
    // reports the end itself.
    explicit LoggedScreen(char name, bool slow = false) : name(name), slow(slow) { shouldLoad = true; }
    ~LoggedScreen() override { note("gone"); }

    void note(std::string_view hook, AbstractScreen* other = nullptr) {
        // Writes entries such as "a.exitStart:b ". The cast holds only while every other screen in
        // the test is a LoggedScreen too.
        calls +=
            concat(name, '.', hook, other ? concat(':', static_cast<LoggedScreen*>(other)->name) : "", ' ');
    }
    void load() override {
        note("load");
        if (!slow)
            AbstractScreen::load();
    }
    void unload() override { note("unload"); }
    void enterStart(AbstractScreen* other) override { note("enterStart", other); }
    void enterFinish(AbstractScreen* other) override { note("enterFinish", other); }
    void exitStart(AbstractScreen* other) override { note("exitStart", other); }
    void exitFinish(AbstractScreen* other) override { note("exitFinish", other); }
    void addToDisplay(bool onTop) override { note(onTop ? "show" : "showBehind"); }
    void removeFromDisplay() override { note("hide"); }
    void update() override {
        // The action is taken out before it runs, so it happens once. It may replace this very
        // screen, and the note after it still uses the members, so the screen has to live until
        // update() returns.
        if (const auto action = std::exchange(onUpdate, nullptr))
            action();
        note(isRunning ? "run" : "idle");
    }

    char name;
    bool slow;
    std::function<void()> onUpdate;
};

// Lets a test call the swap and the end of the transition itself, and so see which hooks belong to
// which step.
struct HandDrivenTransition : AbstractTransition {
    explicit HandDrivenTransition(bool overlap) { _overlap = overlap, _inFront = !overlap; }
    void continueTransition() override { calls += "continue "; }
    using AbstractTransition::onTransitionComplete;
    using AbstractTransition::swap;
};

class ScreenManagerTest : public testing::Test {
protected:
    LoggedScreen& push(char name, bool slow = false) {
        manager.pushScreen(std::make_unique<LoggedScreen>(name, slow));
        // The cast relies on the push being accepted, so that the new screen is current on return.
        // The reference ends with the screen.
        return static_cast<LoggedScreen&>(*manager.currentScreen);
    }

    test::TempFolder folder;
    HeadlessHost host{{.applicationFolder = folder.path()}};
    ScreenManager manager;
};

TEST_F(ScreenManagerTest, TheOldScreenFinishesOnlyWhenTheNewOneHasLoaded) {
    const auto started = manager.onSwapStart.add([] { calls += "[ "; });
    const auto finished = manager.onSwapFinish.add([] { calls += "] "; });
    push('a');
    EXPECT_EQ(takeCalls(), "[ a.show a.load a.enterStart a.enterFinish ] ");

    // Screen b is slow, so the swap stays open: a is hidden but not yet finished or unloaded, and
    // neither screen counts as running.
    manager.replaceScreen(std::make_unique<LoggedScreen>('b', true));
    host.runFrames();
    EXPECT_EQ(takeCalls(), "[ a.exitStart:b a.hide b.show b.load a.idle b.idle ");
    EXPECT_EQ(manager.currentOperation(), ScreenManager::REPLACE);

    // During an open swap a further replacement is refused and its screen is destroyed at once,
    // without a single hook.
    manager.replaceScreen(std::make_unique<LoggedScreen>('c'));
    EXPECT_EQ(takeCalls(), "c.gone ");

    // Stands in for the end of b's load and lets the rest of the swap run.
    manager.currentScreen->onAssetsLoad({});
    host.runFrames();
    EXPECT_EQ(takeCalls(), "a.exitFinish:b a.unload b.enterStart:a b.enterFinish:a ] a.gone b.run ");
    EXPECT_EQ(manager.screenBelow(), nullptr);
}

TEST_F(ScreenManagerTest, AScreenThatReplacesItselfOutlivesThatEvent) {
    push('a').onUpdate = [&] {
        manager.replaceScreen(std::make_unique<LoggedScreen>('b'));
        // Drops the notes of the swap. What remains shows a finishing its update with "a.idle"
        // before it is destroyed.
        takeCalls();
    };
    host.runFrames(2);
    EXPECT_EQ(takeCalls(), "a.idle a.gone b.run ");
}

TEST_F(ScreenManagerTest, PoppingEntersTheScreenBelowAnewAndTheLastPopClears) {
    push('a');
    push('b');
    takeCalls();
    // Screen a was unloaded when b covered it, so it loads and enters again. There is no "b.gone"
    // yet, because destruction waits for a frame.
    manager.popScreen();
    EXPECT_EQ(takeCalls(),
              "b.exitStart:a b.hide a.show a.load b.exitFinish:a b.unload a.enterStart:b a.enterFinish:b ");

    manager.display.gpuFore->addChild(std::make_shared<Sprite>());
    manager.popScreen();
    // The stack is already empty here, so this call adds nothing to the log. The last real pop has
    // also cleared the sprite from the layer.
    manager.popScreen();
    host.runFrames();
    EXPECT_EQ(takeCalls(), "a.exitStart a.exitFinish a.unload a.hide b.gone a.gone ");
    EXPECT_EQ(manager.display.gpuFore->numChildren(), 0);
}

TEST_F(ScreenManagerTest, ABackgroundScreenIsUnloadedOnlyWhenRemoved) {
    // Set before b is pushed, since that push is what would otherwise unload a.
    push('a').runInBackground = true;
    push('b');
    EXPECT_EQ(takeCalls().find("a.unload"), std::string::npos);
    manager.removeScreenBelow();
    // Nothing lies below b any more, so the second removal has no effect.
    manager.removeScreenBelow();
    host.runFrames();
    EXPECT_EQ(takeCalls(), "a.unload a.gone b.run ");
}

TEST_F(ScreenManagerTest, ClearingDuringALoadEndsBothScreensAndTheSwap) {
    push('a');
    // A copy of the callback, so the load can be answered after clear() has ended it. The late
    // answer must not add a hook or reopen the swap.
    const auto lateAnswer = push('b', true).onLoadCallback;
    takeCalls();
    manager.clear();
    lateAnswer();
    EXPECT_EQ(takeCalls(), "a.exitFinish a.unload b.exitStart b.exitFinish b.unload b.hide ");
    push('c');
    EXPECT_EQ(takeCalls(), "c.show c.load c.enterStart c.enterFinish ");
}

TEST_F(ScreenManagerTest, ATransitionSpreadsTheHooksOverItsSteps) {
    // The bars part the start, the swap and the completion. Without overlap the old screen is
    // hidden before the new one is shown; with overlap the new one is shown behind it and the old
    // one goes only at completion.
    const std::pair<bool, const char*> cases[] = {
        {false, "a.exitStart:b | a.hide b.show b.load a.exitFinish:b a.unload b.enterStart:a continue | "
                "b.enterFinish:a a.gone b.run "},
        {true, "a.exitStart:b | b.showBehind b.load b.enterStart:a continue | a.hide a.exitFinish:b a.unload "
               "b.enterFinish:a a.gone b.run "}};
    for (const auto& [overlap, expected] : cases) {
        manager.clear();
        push('a');
        // Lets screens left from the previous round be destroyed now, so that their notes are
        // dropped with the rest.
        host.runFrames();
        takeCalls();

        auto owned = std::make_unique<HandDrivenTransition>(overlap);
        // Taken before the move below, which gives the transition to the manager.
        HandDrivenTransition& transition = *owned;
        manager.replaceScreen(std::make_unique<LoggedScreen>('b'), std::move(owned));
        calls += "| ";
        transition.swap();
        calls += "| ";
        transition.onTransitionComplete();
        host.runFrames();
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(ScreenManagerTest, AGpuScreenEntersOnceItsAssetsAndAtlasesAreThere) {
    struct Gallery : GpuScreen {
        void load() override {
            _assetsToLoad["poster"] = "art.png";
            // Both names are registered for the same file but only one is loaded, so looking up
            // "onlyAdded" must throw later.
            addAtlasToAdd("loaded", "art");
            addAtlasToAdd("onlyAdded", "art");
            addAtlasToLoad("loaded");
            GpuScreen::load();
        }
    };
    folder.write("art.png", asText(encodePng(Bitmap(4, 4))));
    folder.write("art.xml",
                 R"(<TextureAtlas><SubTexture name="dot" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_PNG;
    // Connects the manager to the asset loader; the poster reaches the screen through this
    // function.
    manager.loadAssetList = AssetManager::loadImageList;

    auto owned = std::make_unique<Gallery>();
    Gallery& screen = *owned;
    screen.shouldLoad = true;
    // This sprite is the one child of classicFore while the screen loads, and it is gone once the
    // screen runs.
    screen.loadGraphicClass = [] { return std::make_shared<Sprite>(); };
    manager.pushScreen(std::move(owned));
    EXPECT_EQ(manager.display.classicFore->numChildren(), 1);
    EXPECT_FALSE(screen.graphic->touchable());

    ASSERT_TRUE(host.runUntil([&] { return screen.isRunning; }));
    EXPECT_EQ(manager.display.classicFore->numChildren(), 0);
    EXPECT_TRUE(screen.graphic->touchable());
    EXPECT_EQ(screen.graphic->parent(), manager.display.gpuView.get());
    EXPECT_EQ(TextureManager::getTextureByName("loaded", "dot")->width(), 2);
    EXPECT_THROW(TextureManager::getTextureByName("onlyAdded", "dot"), Error);

    const auto poster = screen.getLoadedMovie("poster");
    // Adding the poster here takes it from its holder; returnLoadedMovie() has to put it back
    // there.
    screen.graphic->addChild(poster);
    screen.returnLoadedMovie("poster", poster);
    EXPECT_EQ(poster->parent(), screen.getLoadedMovie("poster", true).get());

    // The covered screen stays on the stack, so the reference remains valid, but it loses touch,
    // its place on the display and its loaded pictures.
    manager.pushScreen(std::make_unique<GpuScreen>());
    EXPECT_FALSE(screen.graphic->touchable());
    EXPECT_EQ(screen.graphic->parent(), nullptr);
    EXPECT_EQ(screen.getLoadedBitmapData("poster"), nullptr);
}

} // namespace
} // namespace qel
