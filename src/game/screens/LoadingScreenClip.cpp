/*
 * Reads the loading picture from its own file on first use and shares the texture between clips. A
 * decoding error is logged and leads to a null texture, not to a failed screen.
 */
#include "game/screens/LoadingScreenClip.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "platform/host/Host.h"
#include "platform/image/Png.h"
#include "platform/storage/Files.h"

namespace qel {

namespace {

constexpr const char* PICTURE_FILE = "assets/loading/loading.png";
constexpr double PIXELS_PER_UNIT = 1.5;

std::shared_ptr<Texture> readPicture() {
    try {
        if (const auto bytes = files::read(Host::current().applicationFolder() / PICTURE_FILE))
            return Texture::fromBitmap(decodePng(*bytes), PIXELS_PER_UNIT);
    } catch (const Error& error) {
        logLine("[LoadingScreenClip.readPicture]", error.inFile(PICTURE_FILE).what());
    }
    return nullptr;
}

const std::shared_ptr<Texture>& picture() {
    // A function-local static is initialised once, so a null result is kept too and the file is
    // not tried again.
    static const std::shared_ptr<Texture> texture = readPicture();
    return texture;
}

} // namespace

LoadingScreenClip::LoadingScreenClip() : Image(picture()) {
    // The pivot is the middle, so the clip is placed by its centre.
    setPivot(width() / 2, height() / 2);
}

} // namespace qel
