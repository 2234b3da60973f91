#pragma once

#include <string_view>

/// Virtual key codes. A letter's code is that of its capital ('S'), a digit's that of its character ('7').
namespace qel::key {

constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALT = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int INSERT = 45;
constexpr int DELETE = 46;

/// The code for the name of one of the constants above, in capitals; 0 for any other text.
int named(std::string_view name);

} // namespace qel::key
