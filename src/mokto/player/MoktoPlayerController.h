#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace qel {

class MoktoPlayer;
struct MoktoClip;

/// A request that a clip could not meet. The player shrugs these off, but most are mistakes in the content.
struct MoktoMiss {
    enum class Kind { Path, Label, Frame };

    Kind kind;
    const MoktoClip& clip;
    /// The path that the clip lacks, or that of the timeline which lacks the label or the frame.
    std::string_view path;
    std::string_view label;
    /// Beyond the timeline's last.
    int frame = 0;
};

/// The list of live players, in the order they were made, and the one time step that advances them all.
class MoktoPlayerController final {
public:
    using MissObserver = std::function<void(const MoktoMiss&)>;

    /// Gives every player the milliseconds since the last call, but no more than 100.
    static void timeStep();

    /// Players call these two themselves. Either is safe during a step.
    static void addPlayer(MoktoPlayer& player);
    static void removePlayer(MoktoPlayer& player);
    /// No player made so far is stepped again.
    static void clearPlayers();
    static int playerCount();
    /// The newest player of the clip that was read from `source`, or null.
    static MoktoPlayer* findPlayer(std::string_view source);

    /// For checking content; the game sets none. Asking with `contains`, or for a label, is no miss.
    static void setMissObserver(MissObserver observer) { _missObserver = std::move(observer); }
    static void reportMiss(const MoktoMiss& miss) {
        if (_missObserver)
            _missObserver(miss);
    }

private:
    static inline MoktoPlayer* _playersHead = nullptr;
    static inline MoktoPlayer* _playersTail = nullptr;
    /// How far the step has come: it goes on after this player, or at the head if there is none.
    static inline MoktoPlayer* _stepped = nullptr;
    static inline std::optional<std::uint32_t> _lastTime;
    static inline MissObserver _missObserver;
};

} // namespace qel
