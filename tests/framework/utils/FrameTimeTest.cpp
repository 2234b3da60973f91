/*
 * Moves a headless clock on by set waits and checks the step that each update reports.
 */
#include "framework/utils/FrameTime.h"

#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(FrameTime, StepsAreWholeMillisecondsAtLeastOneAndUnbounded) {
    HeadlessHost host;
    // Running totals of 500, 516.5 and 533 are cut to 500, 516 and 533, hence steps of 16 and then
    // 17.
    const std::pair<double, int> waitsAndSteps[] = {{500, 1}, {16.5, 16}, {16.5, 17}, {0, 1}, {9000, 9000}};
    for (const auto& [wait, step] : waitsAndSteps) {
        host.advance(wait);
        FrameTime::update();
        EXPECT_EQ(FrameTime::timeDiffInt(), step);
    }
    EXPECT_EQ(FrameTime::timeDiffNum(), 9);
    // The true sum of the waits: the step of 1 reported for a wait of 0 has not pushed the clock
    // ahead.
    EXPECT_EQ(FrameTime::timeInt(), 9533);
}

} // namespace
} // namespace qel
