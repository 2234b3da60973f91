#pragma once

#include "platform/host/HostOptions.h"

#include <functional>
#include <memory>

namespace qel {

/// Opens the window, keeps what `startGame` returns alive until the program ends, and answers the exit
/// status. An exception that reaches it is shown once, on stderr and in a message box, and gives status 1.
int runOnSdlHost(const HostOptions& options, const std::function<std::shared_ptr<void>()>& startGame);

/// A whole `main`: constructs a `Game`, calls its `start()` and runs it.
template <class Game>
int runGame(const HostOptions& options) {
    return runOnSdlHost(options, [] {
        auto game = std::make_shared<Game>();
        game->start();
        return game;
    });
}

} // namespace qel
