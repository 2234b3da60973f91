#pragma once

#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AbstractCloudSaves.h"
#include "framework/apis/AbstractHighscores.h"

#include <memory>

namespace qel {

/// The slots into which a build plugs the services of its platform. Start-up fills only the first.
class API {
public:
    API() = delete;

    static inline std::unique_ptr<AbstractAchievements> achievements;
    static inline std::unique_ptr<AbstractHighscores> highscores;
    static inline std::unique_ptr<AbstractCloudSaves> cloudSaves;
};

} // namespace qel
