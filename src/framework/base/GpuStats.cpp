/*
 * Counts frame signals and, once at least a second has passed, shows the rate and begins a new
 * count.
 */
#include "framework/base/GpuStats.h"

#include "platform/core/Text.h"
#include "platform/host/Host.h"

#include <cmath>

namespace qel {
namespace {

constexpr double WIDTH = 100;
constexpr double HEIGHT = 16;
constexpr double SECOND_MS = 1000;

} // namespace

GpuStats::GpuStats()
    : TextField(WIDTH, HEIGHT), _countStart(Host::current().now()),
      _frame(Host::current().frame.add([this] { countFrame(); })) {}

void GpuStats::countFrame() {
    ++_frames;
    const double elapsed = Host::current().now() - _countStart;
    if (elapsed < SECOND_MS)
        return;
    // Divides by the time that really passed: 61 frames in 1010 ms give 60.4, shown as 60.
    setText(concat("FPS ", std::lround(_frames * SECOND_MS / elapsed)));
    _countStart += elapsed;
    _frames = 0;
}

} // namespace qel
