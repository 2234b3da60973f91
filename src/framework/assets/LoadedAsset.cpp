/*
 * Makes an image and then a movie on demand from one decoded picture, and keeps each so that later
 * calls return the same object.
 */
#include "framework/assets/LoadedAsset.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace qel {

const std::shared_ptr<Image>& LoadedAsset::bitmap() {
    if (!_bitmap && _bitmapData)
        _bitmap = std::make_shared<Image>(Texture::fromBitmap(*_bitmapData));
    return _bitmap;
}

const std::shared_ptr<Sprite>& LoadedAsset::movie() {
    // The call to bitmap() also fills _bitmap, which is used directly below.
    if (!_movie && bitmap()) {
        _movie = std::make_shared<Sprite>();
        _movie->addChild(_bitmap);
    }
    return _movie;
}

void LoadedAsset::unload() {
    _movie.reset();
    _bitmap.reset();
    _bitmapData.reset();
}

} // namespace qel
