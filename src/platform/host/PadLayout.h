#pragma once

#include <array>
#include <string>

namespace qel {

/// The kinds of machine whose pads number their controls differently.
enum class HostKind { Windows, Mac, BrowserPlugin, Android };

/// The controls that every modern pad has, whatever it calls them.
enum class PadInput {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    Up,
    Down,
    Left,
    Right,
    Count
};

/// How a host presents pads to the game: whatever device is plugged in appears as one model of one kind
/// of machine, so that the game's control-name tables know it.
struct PadLayout {
    HostKind hostKind;
    std::string deviceName;
    /// What a stick's y axis reads when it is pushed all the way up.
    double stickUp;
    /// By `PadInput`.
    std::array<std::string, static_cast<std::size_t>(PadInput::Count)> controlIds;

    static PadLayout desktop();
    static PadLayout console();
};

} // namespace qel
