#pragma once

#include <memory>

namespace qel {

class Bitmap;

/// An entry of an exporter's image library. No stored clip holds one.
struct MoktoImage final {
    int libraryID = 0;
    /// The picture as it was drawn.
    std::shared_ptr<const Bitmap> raw;
    /// The picture as prepared for the atlas.
    std::shared_ptr<const Bitmap> image;
    double quality = 0;
    double maxScaleX = 0;
    double maxScaleY = 0;
};

} // namespace qel
