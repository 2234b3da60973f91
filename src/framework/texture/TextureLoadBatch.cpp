/*
 * Loads a batch's atlases one by one: each finished load counts up loaded and either starts a
 * timer for the next name or runs the batch's callback.
 */
#include "framework/texture/TextureLoadBatch.h"

#include "platform/host/Timer.h"

namespace qel {

void TextureLoadBatch::loadNext(const std::shared_ptr<TextureLoadBatch>& batch) {
    const auto onLoad = [batch] {
        if (++batch->loaded < batch->names.size())
            Timer::detached(TextureManager::BATCH_PAUSE, [batch] { loadNext(batch); });
        else if (batch->onLoadCallback)
            batch->onLoadCallback();
    };
    // An empty batch goes straight to onLoad: loaded becomes 1, 1 < 0 fails and the callback runs.
    if (batch->names.empty())
        onLoad();
    else
        TextureManager::loadAtlas(batch->names[batch->loaded], onLoad, batch->textureType, batch->asyncATF);
}

} // namespace qel
