/*
 * Reads a texture asset in the constructor, turns its bytes into a page in decode and hands that
 * page over in takePage, which must wait until decode has finished, since nothing here locks.
 */
#include "framework/texture/TextureFile.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureManager.h"
#include "platform/core/Error.h"
#include "platform/image/Atf.h"
#include "platform/image/Png.h"

namespace qel {

// _id is built from _isPng and _bytes from _id, so the members must stay declared in that order.
TextureFile::TextureFile(const std::string& file, int textureType, int rowsUsed)
    : _isPng(textureType == TextureManager::TEXTURE_TYPE_PNG), _id(file + (_isPng ? ".png" : ".atf")),
      _rowsUsed(rowsUsed), _bytes(AssetManager::getByteArray(_id)) {
    if (!_bytes)
        throw Error("The texture is missing").inFile(_id);
}

void TextureFile::decode() {
    try {
        _page = _isPng ? std::make_shared<TexturePage>(decodePng(*_bytes))
                       : std::make_shared<TexturePage>(decodeAtf(*_bytes, _rowsUsed));
        _bytes.reset();
    } catch (...) {
        // Caught here because decode may run on a background thread, which an exception must not
        // leave.
        _fault = std::current_exception();
    }
}

std::shared_ptr<TexturePage> TextureFile::takePage() {
    if (_fault)
        std::rethrow_exception(_fault);
    return std::move(_page);
}

} // namespace qel
