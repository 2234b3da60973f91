#pragma once

#include "platform/core/Text.h"

#include <functional>
#include <string_view>

namespace qel {

/// Writes one diagnostic line, to stderr unless a sink is set.
void logLine(std::string_view line);

/// Writes the values on one line with a blank between them.
template <class... Values>
void logLine(std::string_view first, const Values&... values) {
    std::string line(first);
    ((line += ' ', appendText(line, values)), ...);
    logLine(std::string_view(line));
}

/// Sends the lines elsewhere; an empty sink restores stderr.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace qel
