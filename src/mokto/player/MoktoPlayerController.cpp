/*
 * Steps the live players from one clock reading. They form a doubly linked list threaded through
 * the players themselves, in which `timeStep` walks from the head. Updating a player can run
 * listeners that add or remove players, so the place reached is kept in the shared `_stepped`,
 * which `removePlayer` corrects.
 */
#include "mokto/player/MoktoPlayerController.h"

#include "mokto/player/MoktoPlayer.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::uint32_t longestStep = 100;

} // namespace

void MoktoPlayerController::timeStep() {
    // Unsigned subtraction survives the 32-bit wrap: from 4294967290 to 4 is 10 ms. The first call
    // gives 0.
    const auto now = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Host::current().now()));
    const double step = std::min(now - _lastTime.value_or(now), longestStep);
    _lastTime = now;

    for (_stepped = _playersHead; _stepped; _stepped = _stepped ? _stepped->_nextPlayer : _playersHead)
        _stepped->update(step);
}

void MoktoPlayerController::addPlayer(MoktoPlayer& player) {
    player._prevPlayer = _playersTail;
    (_playersTail ? _playersTail->_nextPlayer : _playersHead) = &player;
    _playersTail = &player;
}

void MoktoPlayerController::removePlayer(MoktoPlayer& player) {
    // Not in the list, so a second removal changes nothing.
    if (!player._prevPlayer && _playersHead != &player)
        return;
    MoktoPlayer* prev = std::exchange(player._prevPlayer, nullptr);
    MoktoPlayer* next = std::exchange(player._nextPlayer, nullptr);
    (prev ? prev->_nextPlayer : _playersHead) = next;
    (next ? next->_prevPlayer : _playersTail) = prev;
    // Back one, so that the walk goes on with the player after the removed one.
    if (_stepped == &player)
        _stepped = prev;
}

void MoktoPlayerController::clearPlayers() {
    while (_playersHead)
        removePlayer(*_playersHead);
}

int MoktoPlayerController::playerCount() {
    int count = 0;
    for (const MoktoPlayer* player = _playersHead; player; player = player->_nextPlayer)
        ++count;
    return count;
}

MoktoPlayer* MoktoPlayerController::findPlayer(std::string_view source) {
    MoktoPlayer* player = _playersTail;
    while (player && player->moktoClip()->source != source)
        player = player->_prevPlayer;
    return player;
}

} // namespace qel
