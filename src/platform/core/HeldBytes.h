#pragma once

#include "platform/core/Bytes.h"

#include <algorithm>
#include <concepts>
#include <functional>

namespace qel {

/// Bytes to be read piece by piece, from memory or from an open file. Copies share them and keep them
/// there, and may be read on different threads.
struct HeldBytes {
    /// Fills `into` from an offset and answers the count, which falls short only where the bytes end.
    using Read = std::function<std::size_t(std::size_t offset, std::span<std::uint8_t> into)>;

    HeldBytes(std::size_t size, Read read) : size(size), read(std::move(read)) {}

    /// From a block in memory, which must not be null.
    template <std::convertible_to<SharedBytes> Block>
    HeldBytes(const Block& block)
        : HeldBytes(block->size(), [block](std::size_t offset, std::span<std::uint8_t> into) {
              const ByteView rest = ByteView(*block).subspan(std::min(offset, block->size()));
              const std::size_t count = std::min(into.size(), rest.size());
              std::copy_n(rest.begin(), count, into.begin());
              return count;
          }) {}

    /// As it was when they were taken hold of; a file can be cut short afterwards.
    std::size_t size;
    Read read;
};

} // namespace qel
