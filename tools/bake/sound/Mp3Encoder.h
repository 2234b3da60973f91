#pragma once

#include "bake/sound/Wave.h"
#include "platform/core/Bytes.h"

namespace qel::bake {

/// An MP3 file whose first frame tells a decoder the exact length, so that it can loop without a gap.
Bytes encodeMp3(const Channels& sound);

} // namespace qel::bake
