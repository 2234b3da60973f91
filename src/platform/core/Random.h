#pragma once

#include <cstddef>
#include <cstdint>

namespace qel {

/// The game's one source of chance. It starts differently in every run unless it is seeded.
class Random {
public:
    /// Uniform in [0, 1).
    static double next();

    /// The whole part of `count` times `next()`: a uniform index below `count`.
    static int below(std::size_t count) { return static_cast<int>(static_cast<double>(count) * next()); }

    static void seed(std::uint64_t value);
};

} // namespace qel
