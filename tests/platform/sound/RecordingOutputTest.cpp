/*
 * Checks that playbacks of a RecordingOutput move by a clock that the test sets by hand. pollAt()
 * changes the time before it polls, so a completion falls on an exact moment and no test has to
 * wait.
 */
#include "platform/sound/RecordingOutput.h"

#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

class RecordingOutputTest : public testing::Test {
protected:
    void pollAt(double time) {
        clock = time;
        output.poll();
    }

    // Declared before the output, whose callback reads it.
    double clock = 1000;
    RecordingOutput output{[this] { return clock; }};
};

TEST_F(RecordingOutputTest, PlaybacksAdvanceRepeatAndCompleteByTheClock) {
    // The sound lasts 100 and starts at 60, so its first run ends at 1040 and the repeat at 1140.
    // At 1139 the second run stands at 1139 - 1040 = 99.
    const auto playback = output.play(test::steadySound(100, 0.5, "first"), {.startTime = 60, .repeats = 1});
    const auto connection =
        playback->onComplete.add([&] { output.play(test::steadySound(10, 0.5, "second"), {}); });

    pollAt(1030);
    EXPECT_EQ(playback->position(), 90);
    EXPECT_TRUE(playback->inFirstRun());
    pollAt(1139);
    EXPECT_EQ(playback->position(), 99);
    EXPECT_FALSE(playback->inFirstRun());
    pollAt(1140);
    // A first sound that completed twice would add another "second" here.
    pollAt(2000);
    EXPECT_THAT(output.names(), testing::ElementsAre("first", "second"));
    EXPECT_EQ(output.last("second")->time, 1140);
}

TEST_F(RecordingOutputTest, AStoppedPlaybackKeepsItsPositionAndNeverCompletes) {
    const auto playback = output.play(test::steadySound(100), {});
    const auto connection = playback->onComplete.add([] { ADD_FAILURE(); });
    pollAt(1040);
    playback->stop();
    pollAt(2000);
    EXPECT_EQ(playback->position(), 40);
}

} // namespace
} // namespace qel
