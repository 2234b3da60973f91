/*
 * Maps a whole file for reading and ties the mapping's life to the bytes it returns.
 */
#include "platform/storage/MapFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qel::files {

std::optional<HeldBytes> map(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const off_t end = ::lseek(descriptor, 0, SEEK_END);
    const auto size = static_cast<std::size_t>(end);
    // An empty file, which `mmap` would refuse, and a failed `lseek`, which gives -1, both take
    // the failure path.
    void* start = end > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    ::close(descriptor);
    if (start == MAP_FAILED)
        return std::nullopt;

    // Has the disk fetch the pages in the background, ahead of their reader.
    ::madvise(start, size, MADV_WILLNEED);
    // The deleter keeps the size because `munmap` needs it.
    return HeldBytes({static_cast<const std::uint8_t*>(start), size},
                     std::shared_ptr<void>(start, [size](void* mapped) { ::munmap(mapped, size); }));
}

} // namespace qel::files
