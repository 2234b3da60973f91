/*
 * Spreads the indexes over threads by one shared counter, from which each thread takes the next
 * when it is free.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace qel::bake {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    std::vector<std::future<void>> others;
    // The caller works too, so 3 items on 8 cores start 2 helpers.
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        others.push_back(std::async(std::launch::async, takeWork));
    takeWork();
    for (std::future<void>& other : others)
        other.get();
}

} // namespace qel::bake
