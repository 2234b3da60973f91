#pragma once

namespace qel {

/// For a program in which pictures of many megabytes come and go: fresh memory from the system costs several
/// times as much as filling it. From now on the heap keeps what is freed, and grows in large pages. Does
/// nothing where the C library has no such settings.
void keepFreedMemory();

} // namespace qel
