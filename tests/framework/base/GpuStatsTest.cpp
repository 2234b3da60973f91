/*
 * Runs a console-build host for 2.5 seconds and checks the frame rate its stats display.
 */
#include "framework/base/GpuStats.h"

#include "platform/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(GpuStats, TellsTheFrameRate) {
    HeadlessHost host({.build = HostOptions::console()});
    const GpuStats stats;
    host.advance(2500);
    EXPECT_EQ(stats.text(), "FPS 30");
}

} // namespace
} // namespace qel
