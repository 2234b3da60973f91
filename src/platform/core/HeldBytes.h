#pragma once

#include "platform/core/Bytes.h"

#include <concepts>

namespace qel {

/// Bytes to read, wherever they lie, together with a share in whatever keeps them there.
struct HeldBytes {
    HeldBytes(ByteView view, std::shared_ptr<const void> holder) : view(view), holder(std::move(holder)) {}

    /// From a block in memory, which must not be null.
    template <std::convertible_to<SharedBytes> Block>
    HeldBytes(const Block& block) : HeldBytes(*block, block) {}

    ByteView view;
    std::shared_ptr<const void> holder;
};

} // namespace qel
