#pragma once

#include "bake/sound/Wave.h"
#include "platform/core/Bytes.h"

namespace qel::bake {

/// Left and right of a baked file, exactly as the game's decoder gives them.
Channels decodeMp3(Bytes file);

} // namespace qel::bake
