#pragma once

#include "platform/core/HeldBytes.h"

#include <filesystem>
#include <optional>

namespace qel::files {

/// A file's bytes without reading them: the system fetches each page when it is first looked at, so this
/// takes the same time for any size. Only for files that nothing rewrites in place. Nothing if the file is
/// missing, is empty or cannot be mapped.
std::optional<HeldBytes> map(const std::filesystem::path& file);

} // namespace qel::files
