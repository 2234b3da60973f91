#pragma once

#include <cstddef>
#include <functional>

namespace qel::bake {

/// Calls `work` with every index below `count`, lowest first, spread over the cores, and waits for all.
/// If any of them throws, one of the exceptions is thrown again here.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace qel::bake
