/*
 * Keeps a feature's change times; `update` must run while `changed` is still set.
 */
#include "framework/control/features/AbstractControlFeature.h"

namespace qel {

void AbstractControlFeature::update(double timeDiff, double time) {
    timeSinceChange += timeDiff;
    if (changed) {
        // This step counts too: 300 waited plus 16 now gives 316.
        timeSincePreviousChange = timeSinceChange;
        timeSinceChange = 0;
        timeOfChange = time;
    }
}

} // namespace qel
