#include "platform/core/Random.h"

#include <random>

namespace qel {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

double Random::next() {
    // The top 53 bits fill a double exactly, so the result never rounds up to 1.
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

void Random::seed(std::uint64_t value) {
    generator().seed(value);
}

} // namespace qel
