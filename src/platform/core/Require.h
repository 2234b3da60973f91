#pragma once

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <cmath>

namespace qel {

/// Throws an `Error` made of the pieces, which are joined only then, unless the condition holds.
template <class... Pieces>
void require(bool condition, const Pieces&... pieces) {
    if (!condition) [[unlikely]]
        throw Error(concat(pieces...));
}

template <class... Numbers>
bool allFinite(Numbers... numbers) {
    return (std::isfinite(numbers) && ...);
}

} // namespace qel
