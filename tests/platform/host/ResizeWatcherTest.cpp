/*
 * Plays a window whose size is changed by a user or a window manager, and counts the requests that
 * a ResizeWatcher makes of it. Time passes in steps of 10 ms. Each request is answered at once
 * with a corrected height, and the watcher is told to expect that change.
 */
#include "platform/host/ResizeWatcher.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

class ResizeWatcherTest : public testing::Test {
protected:
    /// Frames pass, with a game that corrects every request to 16:9.
    void wait(double milliseconds) {
        for (const double end = now + milliseconds; now < end; now += 10) {
            if (const auto request = watcher.watch(window, now, [&] { return dragging; })) {
                requests.push_back(*request);
                window.height = window.width * 9 / 16;
                watcher.expectAnswer(now);
            }
        }
    }

    Rect window{0, 0, 1280, 720};
    ResizeWatcher watcher{window};
    std::vector<WindowResizing> requests;
    double now = 0;
    bool dragging = false;
};

TEST_F(ResizeWatcherTest, ADragGivesOneRequestWhenItHasEnded) {
    dragging = true;
    for (const double width : {1400, 1500, 1600}) {
        window.width = width;
        wait(1000);
    }
    dragging = false;
    wait(1000);
    window.x = 50;
    wait(1000);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].current, (Rect{0, 0, 1280, 720}));
    // The height is still 720 because the request is stored before the correction to 900. The
    // later move to x 50 adds no request.
    EXPECT_EQ(requests[0].requested, (Rect{0, 0, 1600, 720}));
}

TEST_F(ResizeWatcherTest, AManagerThatInsistsKeepsItsSizeHoweverSlowlyItAnswers) {
    const Rect tile{0, 0, 960, 1080};
    for (const double answerTime : {250, 2000, 10, 2000}) {
        window = tile;
        // The first request shrinks the tile to 540 high. Each round then forces 1080 back, and
        // the watcher has to give in without asking again.
        wait(answerTime);
    }
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(window, tile);
}

} // namespace
} // namespace qel
