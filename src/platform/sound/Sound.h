#pragma once

#include "platform/core/HeldBytes.h"

#include <algorithm>
#include <memory>
#include <string>

namespace qel {

class Decoder;
class Sound;

/// Null stands for "missing".
using SharedSound = std::shared_ptr<const Sound>;

/// A piece of audio, kept in its stored form. Making one reads only its header; it is decoded while it
/// plays, and any number of playbacks can share it.
class Sound {
public:
    enum class Format {
        /// Mono or stereo at any rate. Encoder delay and padding are cut where the header records them.
        Mp3,
        /// Bare stereo samples at 44,100 Hz, signed, 16 bits, low byte first.
        Pcm,
    };

    /// Throws `Error` if the bytes are not a whole sound of that format.
    Sound(Format format, HeldBytes bytes, std::string name = {});

    /// What the sound is called in records and messages: its asset id, if it is an asset.
    const std::string& name() const { return _name; }

    /// In milliseconds.
    double length() const { return _length; }

    /// The nearest time that lies within the sound.
    double clampTime(double time) const { return time > 0 ? std::min(time, _length) : 0; }

    /// A new reader at the start of the sound.
    std::unique_ptr<Decoder> open() const;

private:
    Format _format;
    HeldBytes _bytes;
    std::string _name;
    double _length = 0;
};

} // namespace qel
