/*
 * Plays a short animation with a random sting over dimmed music, and puts all of it back when a
 * timer runs out.
 */
#include "game/screens/ScareVignette.h"

#include "framework/audio/Audio.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Sprite.h"

namespace qel {

namespace {

constexpr double SCALE = 0.7;
constexpr double LENGTH_MS = 1600;
constexpr double MUSIC_DIMMING = 0.3;
constexpr int STINGS = 9;
constexpr double STING_VOLUME = 1.3;

} // namespace

ScareVignette::ScareVignette(std::unique_ptr<MoktoPlayer> player) : _player(std::move(player)) {
    _player->graphic->setScale(SCALE);
    _player->graphic->setVisible(false);
    _player->gotoAndStop(1);
}

ScareVignette::~ScareVignette() {
    // Without this, a screen destroyed in the middle of a scare would leave the music dimmed.
    if (_timeout.running())
        stop();
}

std::shared_ptr<Sprite> ScareVignette::graphic() const {
    return _player->graphic;
}

void ScareVignette::play() {
    _player->graphic->setVisible(true);
    _player->gotoAndPlay(1);
    // The animation's end is set by this timer and not by its last frame.
    _timeout.start(LENGTH_MS, [this] { stop(); });

    Audio::music->setDimming(MUSIC_DIMMING);
    // The files are numbered from 1, so the draw is shifted: 0 picks sting 1 and 8 picks sting 9.
    Audio::sfx->playShortAudioFile(concat("sfx/stabs/SCARE STING ", 1 + Random::below(STINGS), ".mp3"),
                                   STING_VOLUME);
}

void ScareVignette::render() {
    _player->render();
}

void ScareVignette::stop() {
    _player->graphic->setVisible(false);
    _player->gotoAndStop(1);
    Audio::music->setDimming(1);
}

} // namespace qel
