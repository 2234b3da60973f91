#include "platform/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <climits>
#include <cstdlib>

namespace qel {

void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int GROWTH_BYTES = 64 << 20;
    constexpr std::size_t LARGE_PAGE_BYTES = 2 << 20;
    constexpr std::size_t ADVISED_BYTES = 512 << 20;

    if (!mallopt(M_MMAP_MAX, 0))
        return;
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, GROWTH_BYTES);

    // The advice stays with the addresses. They take no memory until something is put there.
    if (void* stretch = std::aligned_alloc(LARGE_PAGE_BYTES, ADVISED_BYTES)) {
        madvise(stretch, ADVISED_BYTES, MADV_HUGEPAGE);
        std::free(stretch);
    }
#endif
}

} // namespace qel
