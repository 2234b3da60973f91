#include "platform/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>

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

void shedFreedMemoryAbove([[maybe_unused]] std::size_t bytes) {
#ifdef __GLIBC__
    std::size_t mappedPages = 0, heldPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> heldPages;
    if (heldPages * sysconf(_SC_PAGESIZE) > bytes)
        malloc_trim(INT_MAX); // The heap's end keeps its addresses, and so their advice.
#endif
}

} // namespace qel
