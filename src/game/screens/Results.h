#pragma once

#include <cstdint>

namespace qel {

class MoktoPlayer;

/// The figures that the ending shows for a building and the final screen for the whole game.
struct Results {
    int scared;
    int killed;
    int jumped;
    std::uint32_t milliseconds;
    int hauntsUsed;
    int hauntsTotal;
    int rank;

    /// Sets the digits and the rank of a results animation.
    void showOn(MoktoPlayer& player) const;
};

} // namespace qel
