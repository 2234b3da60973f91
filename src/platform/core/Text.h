#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace qel {

/// Adds a text, flag or number to `text`; a double in the shortest form that reads back the same.
template <class T>
void appendText(std::string& text, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
        char digits[32];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    } else {
        text += value;
    }
}

/// Joins texts and numbers: concat("door_", 27, "_", 28).
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (appendText(text, pieces), ...);
    return text;
}

} // namespace qel
