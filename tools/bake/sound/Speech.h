#pragma once

#include "bake/sound/Wave.h"

#include <string>

namespace qel::bake {

/// English text, read aloud around `pitch` hertz. A `pace` below 1 is slower.
Wave readAloud(const std::string& text, double pitch, double pace);

} // namespace qel::bake
