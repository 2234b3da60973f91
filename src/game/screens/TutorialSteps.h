#pragma once

#include <array>

namespace qel {

/// The one object in the tutorial's building, and the power that the player is asked to use.
inline constexpr int TUTORIAL_HAUNTABLE = 65;
inline constexpr int TUTORIAL_POWER = 1;

/// One step of the lesson. Its number, counted from 1, is also its panel's frame and its voice line.
struct TutorialStep {
    /// What must hold before the player may move on or back.
    enum class When { Always, Never, InsideObject, PowerUsed };

    When next; ///< A step that waits for something moves on by itself once it has happened.
    When back;
    bool mayLeaveObject;
    int backButtonFrame;
    bool objectsEnabled;
    double atmosphere;
    bool topVisible;
    bool bottomVisible;
};

inline constexpr auto TUTORIAL_STEPS = [] {
    using enum TutorialStep::When;
    // clang-format off
    return std::to_array<TutorialStep>({
        // next        back          leave  frame objects atmos top    bottom
        {Always,       Never,        true,  2,    false,  12,   false, false},
        {Always,       Always,       true,  1,    false,  12,   false, false},
        {Always,       Always,       true,  1,    false,  12,   false, false},
        {Always,       Always,       true,  1,    false,  12,   false, false},
        {InsideObject, Always,       false, 1,    true,   12,   false, false},
        {Always,       Always,       false, 1,    true,   12,   false, true},
        {Always,       Always,       false, 1,    true,   12,   false, true},
        {PowerUsed,    Never,        false, 2,    true,   40,   false, true},
        {Always,       InsideObject, false, 2,    true,   40,   false, true},
        {Always,       Never,        true,  2,    false,  40,   false, true},
        {Always,       Always,       false, 1,    false,  40,   false, true},
        {Always,       Always,       false, 1,    false,  40,   false, true},
        {Always,       Always,       false, 1,    false,  40,   true,  true},
        {Always,       Always,       false, 1,    false,  40,   true,  true},
    });
    // clang-format on
}();

/// The step at which the player is given control of the ghost.
inline constexpr int TUTORIAL_STEERING_STEP = 2;

/// The step after the table's last: it has a panel but no voice line, and ends the lesson.
inline constexpr int TUTORIAL_LAST_STEP = static_cast<int>(TUTORIAL_STEPS.size()) + 1;

} // namespace qel
