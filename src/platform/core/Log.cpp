#include "platform/core/Log.h"

#include <cstdio>

namespace qel {
namespace {

// Never destroyed: process-wide services may still log while the program ends.
std::function<void(std::string_view)>& currentSink() {
    static auto* sink = new std::function<void(std::string_view)>;
    return *sink;
}

} // namespace

void logLine(std::string_view line) {
    if (currentSink())
        currentSink()(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    currentSink() = std::move(sink);
}

} // namespace qel
