#pragma once

#include "framework/texture/TextureManager.h"

namespace qel {

/// Atlases being added a few at a time, so that frames go on being drawn meanwhile. Between slices the batch
/// is owned by the timer that it waits for.
struct TextureAddBatch {
    std::vector<std::string> names;
    std::vector<std::string> filenames;
    std::vector<TextureManager::Prefixes> prefixes;
    std::vector<double> scales;
    TextureManager::Callback onAddCallback;
    int timeAllowed = 0;
    std::size_t added = 0;

    /// Adds atlases for `timeAllowed` ms, at least one, then calls back or waits for the next slice.
    static void runSlice(const std::shared_ptr<TextureAddBatch>& batch);
};

} // namespace qel
