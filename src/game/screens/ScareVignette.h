#pragma once

#include "platform/host/Timer.h"

#include <memory>

namespace qel {

class MoktoPlayer;
class Sprite;

/// The flourish that marks a big scare: a short animation over the whole view and a musical sting, with the
/// music dimmed beneath it. Dimming leaves the player's own music volume alone, so that one is what gets
/// saved and what the options page changes.
class ScareVignette {
public:
    explicit ScareVignette(std::unique_ptr<MoktoPlayer> player);
    ~ScareVignette();
    ScareVignette(const ScareVignette&) = delete;
    ScareVignette& operator=(const ScareVignette&) = delete;

    std::shared_ptr<Sprite> graphic() const;

    /// Starts from the beginning, even if it is showing.
    void play();
    void render();

private:
    void stop();

    std::unique_ptr<MoktoPlayer> _player;
    Timer _timeout;
};

} // namespace qel
