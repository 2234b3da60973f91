/*
 * Drives timers, posted work, window changes and frames on a host whose clock moves only when a
 * test advances it or runs frames. This makes exact times and counts possible. The last test
 * counts memory allocations to keep steady frames free of them.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/host/Timer.h"
#include "platform/tween/Tween.h"
#include "support/Allocations.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;

TEST(Timer, FiresOnceAtItsTimeAndTiesGoInOrderOfStarting) {
    HeadlessHost host;
    std::vector<std::pair<char, double>> calls;
    const auto note = [&](char name) { return [&, name] { calls.emplace_back(name, host.now()); }; };
    const Timer late(100, note('c'));
    const Timer early(10, note('a'));
    Timer::detached(10, note('b'));
    host.advance(99);
    EXPECT_TRUE(late.running());
    EXPECT_FALSE(early.running());
    host.advance(500);
    // Each callback sees its own due time as now, even though advance moves on by 99 and then by
    // 500 ms in one call.
    EXPECT_THAT(calls, ElementsAre(std::pair('a', 10), std::pair('b', 10), std::pair('c', 100)));
}

TEST(Timer, IsCalledOffByItsHandleAndMayOutliveTheHost) {
    // Declared before the host, so it is destroyed after it, with its call still pending.
    Timer survivor;
    HeadlessHost host;
    const auto never = [] { ADD_FAILURE(); };
    Timer restarted(5, never), victim;
    int calls = 0;
    // This replaces the call due at 5. At 20 it ties with victim but was started first, so it can
    // still stop victim. It then starts itself again from inside its own callback, for 40, which
    // advance(40) includes.
    restarted.start(20, [&] {
        victim.stop();
        restarted.start(20, [&] { ++calls; });
    });
    victim.start(20, never);
    { const Timer dropped(5, never); }
    survivor.start(1000, never);
    host.advance(40);
    EXPECT_EQ(calls, 1);
}

TEST(HeadlessHost, AnEndlessChainOfPostsLetsTheFramesThrough) {
    HeadlessHost host({.build = HostOptions::console()});
    // Each run posts the next, so the queue never empties. A host that drained it before going on
    // would never reach a frame.
    std::function<void()> again = [&] { host.post(again); };
    again();
    int frames = 0;
    const Connection counter = host.frame.add([&] { ++frames; });
    host.advance(1000);
    EXPECT_EQ(frames, 30);
}

TEST(HeadlessHost, ReportsAResizeAfterStartUpAndAfterEachChangeThatIsNotCancelled) {
    HeadlessHost host({.screenWidth = 1920, .screenHeight = 1080});
    std::vector<int> widths;
    const Connection resized = host.resize.add([&] { widths.push_back(host.stageWidth()); });
    host.runFrames();
    host.setFullScreen(true);
    host.runFrames();
    host.setFullScreen(false);
    // Leaving full screen and dragging both happen before the next frames, and only the final
    // width, 800, is reported.
    host.dragWindow({0, 0, 800, 600});
    host.runFrames();
    const Connection veto =
        host.windowResizing.add([](WindowResizing& request) { request.cancelled = true; });
    host.dragWindow({0, 0, 500, 500});
    host.runFrames();
    EXPECT_THAT(widths, ElementsAre(1280, 1920, 800));
}

TEST(HeadlessHost, ASteadyFrameAllocatesNothing) {
    HeadlessHost host;
    const std::size_t atStart = test::allocationCount();
    const Connection listener = host.frame.add([] {});
    const Timer waiting(60'000, [] {});
    const Timer firing(500, [] {});
    const Tween tween(TweenStep::value(0, 1, 60, [](double) {}));
    host.runFrames();
    const std::size_t warm = test::allocationCount();
    host.runFrames(100);
    // Setting up must have allocated something; otherwise a counter that never counts would pass
    // the check below.
    EXPECT_GT(warm, atStart);
    EXPECT_EQ(test::allocationCount(), warm);
}

} // namespace
} // namespace qel
