#pragma once

#include <cstddef>

namespace qel::test {

/// How often this thread has allocated from the heap. Only the difference of two readings means anything.
std::size_t allocationCount();

/// The bytes that the process holds on the heap now.
std::size_t heapBytes();

} // namespace qel::test
