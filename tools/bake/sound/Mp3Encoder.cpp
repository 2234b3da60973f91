#include "bake/sound/Mp3Encoder.h"

#include "platform/core/Error.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace qel::bake {

namespace {

/// From 0, the best, to 9.
constexpr int QUALITY = 3;
/// What the encoder may write beyond a byte and a quarter for each sample.
constexpr std::size_t SPARE_BYTES = 16384;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(std::size_t channels) {
    // Starting an encoder fills tables that all encoders share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    Encoder encoder(lame_init(), lame_close);
    if (encoder) {
        lame_set_num_channels(encoder.get(), static_cast<int>(channels));
        lame_set_mode(encoder.get(), channels == 1 ? MONO : JOINT_STEREO);
        lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
        lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
        lame_set_VBR(encoder.get(), vbr_default);
        lame_set_VBR_q(encoder.get(), QUALITY);
    }
    if (!encoder || lame_init_params(encoder.get()) < 0)
        throw Error("the MP3 encoder cannot start");
    return encoder;
}

std::size_t checked(int written) {
    if (written < 0)
        throw Error("the MP3 encoder failed");
    return static_cast<std::size_t>(written);
}

} // namespace

Bytes encodeMp3(const Channels& sound) {
    const Encoder encoder = makeEncoder(sound.size());
    const std::size_t frames = sound.front().size();
    Bytes file(frames + frames / 4 + SPARE_BYTES);
    std::size_t size = checked(lame_encode_buffer_ieee_float(encoder.get(), sound.front().data(),
                                                             sound.back().data(), static_cast<int>(frames),
                                                             file.data(), static_cast<int>(file.size())));
    size += checked(lame_encode_flush(encoder.get(), &file[size], static_cast<int>(file.size() - size)));
    file.resize(size);
    // The encoder left the first frame blank, to be filled in now that the length is known.
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    return file;
}

} // namespace qel::bake
