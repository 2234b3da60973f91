#pragma once

#include "mokto/data/MoktoClip.h"
#include "platform/core/Bytes.h"

#include <memory>

namespace qel {

/// Reads and writes animation files. Every read makes a new clip and validates it; a missing or damaged
/// file is an `Error` that names it.
class MoktoFormatter {
public:
    /// Makes the animation records known to the AMF reader. Repeating it changes nothing.
    static void registerClasses();

    /// `path` is an asset id, with its extension.
    static std::shared_ptr<const MoktoClip> getFromAmfFile(const std::string& path);

    /// `source` names the bytes in messages.
    static std::shared_ptr<const MoktoClip> getFromAmfBytes(ByteView bytes,
                                                            std::string_view source = "animation");

    static Bytes getAmfFile(const MoktoClip& clip);
};

} // namespace qel
