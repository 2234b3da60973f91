#pragma once

#include "platform/render/TexturePage.h"

#include <exception>
#include <string>

namespace qel {

/// The texture file of one part of an atlas, on its way to becoming a page. It is read and its page is taken
/// on the game's thread; the decoding between the two can run on any.
class TextureFile {
public:
    /// Reads the asset `file` with the type's extension. Throws `Error` if it is missing.
    TextureFile(const std::string& file, int textureType, int rowsUsed);

    const std::string& id() const { return _id; }

    /// A fault is kept for `takePage` to throw.
    void decode();
    std::shared_ptr<TexturePage> takePage();

private:
    bool _isPng;
    std::string _id;
    int _rowsUsed; ///< An ATF texture's sides are powers of two, so much of it may be empty.
    SharedBytes _bytes;
    std::shared_ptr<TexturePage> _page;
    std::exception_ptr _fault;
};

} // namespace qel
