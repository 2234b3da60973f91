/*
 * Checks tweens built from serial, parallel, delay, value and call steps, driven by the frames of
 * a headless host. The targets start at -1, which shows whether a step has written to them yet.
 */
#include "platform/tween/Tween.h"

#include "platform/host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using Step = TweenStep;

class TweenTest : public testing::Test {
protected:
    // Keeps a reference, so the target must outlive the tween.
    static std::function<void(double)> into(double& target) {
        return [&target](double value) { target = value; };
    }

    HeadlessHost host;
    double x = -1;
    double y = -1;
};

TEST_F(TweenTest, ParallelStepsFollowTheirEasingsAndADelayWaitsForTheLongest) {
    int completions = 0;
    const Tween tween(Step::serial({Step::parallel({Step::value(0, 80, 1, into(x), Easing::QuadInOut),
                                                    Step::value(100, 0, 0.5, into(y))}),
                                    Step::delay(1)}),
                      [&] { ++completions; });
    EXPECT_EQ(x, -1);
    host.advance(250);
    // A quarter of the way, QuadInOut gives 2 * 0.25² = 0.125, and 0.125 * 80 = 10.
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 50);
    host.advance(500);
    EXPECT_DOUBLE_EQ(x, 70);
    EXPECT_EQ(y, 0);
    // Of the 2000 ms, 750 have passed. The remaining 1250 are 75 frames at 60 a second, so after
    // 74 the delay still runs.
    host.runFrames(74);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(completions, 0);
    host.runFrames(1);
    EXPECT_FALSE(tween.running());
    host.runFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StepsThatOneFrameSkipsStillEndExactlyAndInOrder) {
    const Tween tween(Step::serial(
        {Step::value(0, 7, 0.001, into(x)), Step::call([&] { y = x; }), Step::value(7, 9, 0.001, into(x))}));
    // One frame is far longer than both 1 ms steps. The call between them must still see exactly
    // 7.
    host.runFrames();
    EXPECT_EQ(y, 7);
    EXPECT_EQ(x, 9);
}

TEST_F(TweenTest, ReplacedFromItsOwnCallItGoesNoFurther) {
    const auto never = [] { ADD_FAILURE(); };
    Tween tween;
    const auto replace = [&] { tween = Tween(Step::value(0, 60, 1, into(x))); };
    tween = Tween(Step::serial({Step::call(replace), Step::call(never)}), never);
    // The first frame makes the call that replaces the tween, and the other ten move x by 1 each.
    host.runFrames(11);
    tween.stop();
    host.runFrames(100);
    EXPECT_NEAR(x, 10, 1e-9);
}

} // namespace
} // namespace qel
