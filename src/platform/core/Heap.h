#pragma once

#include <cstddef>

namespace qel {

/// For a program in which pictures of many megabytes come and go: fresh memory from the system costs several
/// times as much as filling it. From now on the heap keeps what is freed, and grows in large pages. Does
/// nothing where the C library has no such settings.
void keepFreedMemory();

/// Gives the gaps in the heap back to the system, if the program holds more than `bytes` in all.
void shedFreedMemoryAbove(std::size_t bytes);

} // namespace qel
