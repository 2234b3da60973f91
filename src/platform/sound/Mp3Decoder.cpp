#include "platform/sound/Mp3Decoder.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace qel {

namespace {

/// The bytes of a sound, read by the decoding library as if they were a file. It asks for a few at a time,
/// and for all that lie before the target of a seek, so they are fetched in blocks.
struct Cursor {
    HeldBytes bytes;
    std::size_t offset = 0;
    std::array<std::uint8_t, 4096> block{};
    std::size_t blockStart = 0;
    std::size_t blockEnd = 0;

    /// Whether the block holds the byte at `offset`, fetched now if need be.
    bool fetch() {
        if (offset < blockStart || offset >= blockEnd) {
            blockStart = offset;
            blockEnd = offset + bytes.read(offset, block);
        }
        return offset < blockEnd;
    }

    static mpg123_ssize_t read(void* self, void* buffer, std::size_t size) {
        auto& file = *static_cast<Cursor*>(self);
        std::size_t done = 0;
        while (done < size && file.fetch()) {
            const std::size_t count = std::min(size - done, file.blockEnd - file.offset);
            std::copy_n(&file.block[file.offset - file.blockStart], count,
                        static_cast<std::uint8_t*>(buffer) + done);
            file.offset += count;
            done += count;
        }
        return static_cast<mpg123_ssize_t>(done);
    }

    static off_t seek(void* self, off_t distance, int origin) {
        auto& file = *static_cast<Cursor*>(self);
        const std::size_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? file.offset : file.bytes.size;
        const off_t target = static_cast<off_t>(from) + distance;
        if (target < 0 || static_cast<std::size_t>(target) > file.bytes.size)
            return -1;
        file.offset = static_cast<std::size_t>(target);
        return target;
    }

    static void close(void* self) { delete static_cast<Cursor*>(self); }
};

std::uint32_t bigEndianAt(ByteView bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, 4))
        value = value << 8 | byte;
    return value;
}

/// The size in bytes that the encoder wrote into the information frame before the audio, or 0.
std::size_t declaredSize(const HeldBytes& bytes, std::size_t audioStart) {
    constexpr std::size_t LONGEST_FRAME = 1441, FIELD = 4;
    constexpr std::uint32_t HAS_FRAME_COUNT = 1, HAS_SIZE = 2;

    Bytes frame(std::min(audioStart, LONGEST_FRAME));
    frame.resize(bytes.read(audioStart - frame.size(), frame));
    const std::size_t tag = std::min(asText(frame).find("Xing"), asText(frame).find("Info"));
    if (tag == std::string_view::npos || frame.size() - tag < 4 * FIELD)
        return 0;
    const std::uint32_t flags = bigEndianAt(frame, tag + FIELD);
    const bool plausible = flags < 16;
    if (!plausible || !(flags & HAS_SIZE))
        return 0;
    return bigEndianAt(frame, tag + (flags & HAS_FRAME_COUNT ? 3 : 2) * FIELD);
}

} // namespace

Mp3Decoder::Mp3Decoder(const HeldBytes& bytes) : _handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* handle = _handle.get();
    if (!handle)
        throw Error("no MP3 decoder could be made");

    // One stream in one format, so that a rate cannot change under a playing voice.
    mpg123_param(handle, MPG123_ADD_FLAGS,
                 MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT |
                     MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN,
                 0);
    mpg123_replace_reader_handle(handle, Cursor::read, Cursor::seek, Cursor::close);

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open_handle(handle, new Cursor{bytes}) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
        throw Error("no MP3 audio was found in the data");
    if (channels != MPG123_STEREO || encoding != MPG123_ENC_FLOAT_32)
        throw Error("the MP3 decoder cannot give floating-point stereo");

    const auto audioStart = static_cast<std::size_t>(std::max<off_t>(mpg123_framepos(handle), 0));
    const std::size_t size = declaredSize(bytes, audioStart);
    if (size > bytes.size)
        throw Error(concat("the MP3 data is cut short: ", bytes.size, " bytes of ", size));

    _sampleRate = static_cast<int>(rate);
    _frameCount = std::max<std::int64_t>(mpg123_length(handle), 0);
}

void Mp3Decoder::seek(std::int64_t frame) {
    _ended = frame >= _frameCount || mpg123_seek(_handle.get(), frame, SEEK_SET) < 0;
}

std::size_t Mp3Decoder::read(std::span<SampleFrame> frames) {
    std::size_t size = 0;
    if (!_ended)
        _ended = mpg123_read(_handle.get(), frames.data(), frames.size_bytes(), &size) != MPG123_OK;
    return size / sizeof(SampleFrame);
}

} // namespace qel
