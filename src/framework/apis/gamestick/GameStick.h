#pragma once

#include "gamestick/GameStickNE.h"

#include <memory>

namespace qel {

/// The slot for the console's extension. The console build fills it at start-up.
class GameStick {
public:
    static inline std::unique_ptr<GameStickNE> gameStick;
};

} // namespace qel
