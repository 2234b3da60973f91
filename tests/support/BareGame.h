#pragma once

#include "game/QelGame.h"
#include "platform/host/headless/HeadlessHost.h"

namespace qel::test {

/// A game class that starts up as the real one does but shows no title, and so needs no art.
template <class Game = QelGame>
class BareGame : public Game {
public:
    /// Runs the whole start-up.
    explicit BareGame(HeadlessHost& host) {
        this->start();
        host.runUntil([this] { return this->screenManager() != nullptr; });
    }

protected:
    void setupScreenManager() override { GpuGameBase::setupScreenManager(); }
};

} // namespace qel::test
