/*
 * Counts heap allocations for each thread and measures the heap of the whole process. An address
 * sanitizer build takes both from the sanitizer; otherwise the global operator new does the
 * counting.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own operator new, and its checks, and tells of each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++count;
}

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t qel::test::heapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t qel::test::heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would look like a failure here.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

std::size_t qel::test::allocationCount() {
    return count;
}
