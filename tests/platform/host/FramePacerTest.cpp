/*
 * Simulates a host's loop on machines with different refresh rates and drawing times, and checks
 * that a FramePacer keeps the game's speed on them. The loop asks how many frames are due, sleeps
 * if there are none, and otherwise spends time on them and on one drawing.
 */
#include "platform/host/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

constexpr double NO_VSYNC = 0;

struct Machine {
    double refreshRate;
    double drawingTime;
};

struct Counts {
    int frames = 0;
    int drawings = 0;
};

/// The host's loop for ten seconds, on a machine that always oversleeps a little.
Counts simulate(int frameRate, const Machine& machine) {
    Counts counts;
    double now = 3.3;
    FramePacer pacer(frameRate, now);
    while (now < 10'000) {
        const int due = pacer.takeDueFrames(now);
        if (due == 0) {
            now = pacer.nextFrameTime() + 0.2;
            continue;
        }
        counts.frames += due;
        ++counts.drawings;
        now += due * 0.5 + machine.drawingTime;
        // With vsync a drawing ends at a refresh, so the time is rounded up to the next one.
        if (machine.refreshRate != NO_VSYNC)
            now = std::ceil(now * machine.refreshRate / 1000) * 1000 / machine.refreshRate;
    }
    return counts;
}

TEST(FramePacer, KeepsTheFrameRateWhateverTheDisplayDoes) {
    // With 45 ms of drawing at 60 Hz, each pass takes 45 + 3 * 0.5 = 46.5 ms, rounded up to three
    // refreshes, or 50 ms. That makes 200 drawings in ten seconds with 3 frames each, still 600
    // frames.
    const struct {
        int frameRate;
        Machine machine;
        int drawings;
    } cases[] = {
        {60, {30, 2}, 300},       {60, {59.94, 2}, 599}, {60, {60, 2}, 600}, {60, {144, 2}, 600},
        {60, {NO_VSYNC, 2}, 600}, {60, {60, 45}, 200},   {30, {60, 2}, 300}, {30, {144, 2}, 300},
    };
    for (const auto& [frameRate, machine, drawings] : cases) {
        SCOPED_TRACE(testing::Message() << frameRate << " on " << machine.refreshRate << " Hz");
        const Counts counts = simulate(frameRate, machine);
        EXPECT_NEAR(counts.frames, frameRate * 10, 3);
        EXPECT_NEAR(counts.drawings, drawings, 2);
    }
}

TEST(FramePacer, LetsALongStallGoInsteadOfRacingThroughIt) {
    FramePacer pacer(60, 0);
    // About 300 frames are overdue. Those above the limit are dropped, so 1 ms later nothing is
    // due.
    EXPECT_EQ(pacer.takeDueFrames(5000), FramePacer::MAX_FRAMES_PER_DRAWING);
    EXPECT_EQ(pacer.takeDueFrames(5001), 0);
    EXPECT_EQ(pacer.takeDueFrames(5017), 1);
}

} // namespace
} // namespace qel
