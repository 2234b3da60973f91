#pragma once

#include "platform/core/Bytes.h"

#include <string>

namespace qel::test {

/// One of the game's readers of outside input, together with what relies on its checks.
struct Reader {
    std::string name;
    /// Reads the bytes and uses what they hold. It may throw `Error`, and must do nothing else wrong.
    void (*use)(ByteView bytes);
    /// Small, sound files made from the baked tree.
    std::vector<Bytes> (*seeds)();
};

const std::vector<Reader>& readers();

} // namespace qel::test
