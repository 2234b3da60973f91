#pragma once

#include "platform/core/Geometry.h"
#include "platform/image/Bitmap.h"

namespace qel {

class TexturePage;

enum class BlendMode : std::uint8_t {
    Normal, ///< Laid over what is behind.
    None,   ///< Replaces what is behind, whatever its alpha.
};

/// A rectangle of a texture page laid on a rectangle of the plane: the one thing that gets drawn.
struct Quad {
    struct Edges {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    TexturePage* page = nullptr;
    Edges place;
    Edges source; ///< In fractions of the page.
    Colour tint = Colour::rgb(0xFFFFFF);
    BlendMode blendMode = BlendMode::Normal;
    bool opaque = false; ///< Every pixel of the source is.
};

/// What a display tree hands its quads to, back to front.
class QuadSink {
public:
    virtual void add(const Quad& quad, const Matrix& transform, float alpha) = 0;

protected:
    ~QuadSink() = default;
};

} // namespace qel
