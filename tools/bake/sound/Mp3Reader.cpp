/*
 * Pulls frames from the game's decoder, up to `SAMPLE_RATE` in a block, until a read gives none,
 * and splits them into two waves.
 */
#include "bake/sound/Mp3Reader.h"

#include "platform/sound/Mp3Decoder.h"

namespace qel::bake {

Channels decodeMp3(Bytes file) {
    Mp3Decoder decoder(std::make_shared<const Bytes>(std::move(file)));
    Channels sound(2);
    std::vector<SampleFrame> block(SAMPLE_RATE);
    while (const std::size_t count = decoder.read(block)) {
        for (const SampleFrame& frame : std::span(block).first(count)) {
            sound[0].push_back(frame.left);
            sound[1].push_back(frame.right);
        }
    }
    return sound;
}

} // namespace qel::bake
