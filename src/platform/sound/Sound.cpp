/*
 * Chooses the decoder that fits the stored format; the constructor opens one itself, just to work
 * out the length.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/PcmDecoder.h"

namespace qel {

Sound::Sound(Format format, HeldBytes bytes, std::string name)
    : _format(format), _bytes(std::move(bytes)), _name(std::move(name)) {
    // `open` reads `_format` and `_bytes`, so both must be set by now.
    const auto decoder = open();
    _length = 1000.0 * static_cast<double>(decoder->frameCount()) / decoder->sampleRate();
}

std::unique_ptr<Decoder> Sound::open() const {
    if (_format == Format::Pcm)
        return std::make_unique<PcmDecoder>(_bytes);
    return std::make_unique<Mp3Decoder>(_bytes);
}

} // namespace qel
