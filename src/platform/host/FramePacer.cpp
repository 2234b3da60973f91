/*
 * Counts the frames that are due by moving a stored due time forward one period for each.
 */
#include "platform/host/FramePacer.h"

namespace qel {

int FramePacer::takeDueFrames(double now) {
    int count = 0;
    for (; _nextFrame <= now && count < MAX_FRAMES_PER_DRAWING; ++count)
        _nextFrame += _period;
    // After a long stall the schedule restarts one period from now, so the backlog does not carry
    // over to later calls.
    if (_nextFrame <= now)
        _nextFrame = now + _period;
    return count;
}

} // namespace qel
