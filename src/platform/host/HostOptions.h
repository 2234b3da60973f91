#pragma once

#include "platform/host/PadLayout.h"

namespace qel {

/// What differs between the hosts of the two builds.
struct HostOptions {
    int frameRate = 60;
    PadLayout padLayout = PadLayout::desktop();

    static HostOptions desktop() { return {}; }
    static HostOptions console() { return {30, PadLayout::console()}; }
};

} // namespace qel
