#pragma once

#include <functional>

namespace qel {

/// Called by a scare that is big enough for the vignette. The screen that can show one sets it.
inline std::function<void()> vignetteHook;

} // namespace qel
