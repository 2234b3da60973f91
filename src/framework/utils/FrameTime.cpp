/*
 * Measures each frame as the milliseconds since the previous update, held in static state.
 */
#include "framework/utils/FrameTime.h"

#include "platform/host/Host.h"

#include <algorithm>

namespace qel {

void FrameTime::update() {
    const auto now = static_cast<std::int64_t>(Host::current().now());
    // On the first call the difference is therefore 0, which the max below raises to 1.
    if (_lastTimeInt == 0)
        _lastTimeInt = now;
    _timeDiffInt = std::max(static_cast<int>(now - _lastTimeInt), 1);
    _lastTimeInt = now;
}

} // namespace qel
