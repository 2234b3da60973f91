/*
 * Registers a queue of atlases in time-limited slices, with `added` carrying the position from one
 * slice to the next.
 */
#include "framework/texture/TextureAddBatch.h"

#include "platform/host/Host.h"
#include "platform/host/Timer.h"

namespace qel {

void TextureAddBatch::runSlice(const std::shared_ptr<TextureAddBatch>& batch) {
    const double start = Host::current().now();
    while (batch->added < batch->names.size()) {
        const std::size_t i = batch->added++;
        TextureManager::addAtlas(batch->names[i], batch->filenames.at(i), batch->prefixes.at(i),
                                 batch->scales.at(i));
        // With 15 ms allowed and 10 ms per atlas, the second ends at 20 and pauses the batch.
        // After the last atlas there is no pause, so the callback follows directly.
        if (batch->added < batch->names.size() && Host::current().now() - start >= batch->timeAllowed) {
            Timer::detached(TextureManager::BATCH_PAUSE, [batch] { runSlice(batch); });
            return;
        }
    }
    if (batch->onAddCallback)
        batch->onAddCallback();
}

} // namespace qel
