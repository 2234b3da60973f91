#pragma once

#include "framework/texture/TextureManager.h"

namespace qel {

/// Atlases being loaded one after another. The batch is owned by the load or the timer that it waits for.
struct TextureLoadBatch {
    std::vector<std::string> names;
    TextureManager::Callback onLoadCallback;
    int textureType = TextureManager::TEXTURE_TYPE_DEFAULT;
    bool asyncATF = false;
    std::size_t loaded = 0;

    static void loadNext(const std::shared_ptr<TextureLoadBatch>& batch);
};

} // namespace qel
