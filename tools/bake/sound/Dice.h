#pragma once

#include <random>
#include <string_view>

namespace qel::bake {

/// Chance that repeats: the same name gives the same numbers in every bake, on every machine.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        _engine.seed(seed);
    }

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(_engine()) * 0x1p-32; }

    /// Uniform in [-1, 1).
    double either() { return 2 * unit() - 1; }

private:
    std::mt19937 _engine;
};

} // namespace qel::bake
