#pragma once

#include "platform/core/Error.h"

#include <gmock/gmock.h>

namespace qel::test {

/// Matches a function that throws an `Error` whose message holds `text`.
inline auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace qel::test
