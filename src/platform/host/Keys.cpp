/*
 * Looks up key codes by name in a fixed table.
 */
#include "platform/host/Keys.h"

#include <utility>

namespace qel::key {
namespace {

constexpr std::pair<std::string_view, int> NAMES[] = {
    {"BACKSPACE", BACKSPACE}, {"TAB", TAB},         {"ENTER", ENTER},
    {"SHIFT", SHIFT},         {"CONTROL", CONTROL}, {"ALT", ALT},
    {"ESCAPE", ESCAPE},       {"SPACE", SPACE},     {"PAGE_UP", PAGE_UP},
    {"PAGE_DOWN", PAGE_DOWN}, {"END", END},         {"HOME", HOME},
    {"LEFT", LEFT},           {"UP", UP},           {"RIGHT", RIGHT},
    {"DOWN", DOWN},           {"INSERT", INSERT},   {"DELETE", DELETE},
};

} // namespace

// The match is exact and case-sensitive: "LEFT" gives 37, while "left" gives 0. Letters and digits
// are not in the table, so "S" gives 0 too.
int named(std::string_view name) {
    for (const auto& [known, code] : NAMES)
        if (known == name)
            return code;
    return 0;
}

} // namespace qel::key
