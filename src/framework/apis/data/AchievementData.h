#pragma once

#include <string>

namespace qel {

struct AchievementData {
    /// What the service calls it.
    std::string id;
    /// What the game calls it.
    std::string name;
    bool isHidden = false;
    /// Unlocked at 1 or more.
    double progress = 0;
};

} // namespace qel
