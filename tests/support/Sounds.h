#pragma once

#include "platform/sound/Sound.h"

#include <string>

namespace qel::test {

/// Raw PCM that holds one level for that many milliseconds. Stored under an id ending in "wav" it is a
/// sound asset.
std::string steadyPcm(double milliseconds, double level = 0.5);

SharedSound steadySound(double milliseconds, double level = 0.5, std::string name = {});

} // namespace qel::test
