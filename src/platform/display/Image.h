#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace qel {

/// A rectangle with its top left corner at the origin, showing a texture. It starts at the texture's size.
class Image : public DisplayObject {
public:
    /// An image of a null texture has no size and draws nothing.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }

    /// The rectangle keeps its size: the new texture is stretched over it.
    void setTexture(std::shared_ptr<Texture> texture);

    /// Gives the rectangle the size of its texture and shows all of that. Scale and pivot stay.
    void resizeToTexture();

    /// The part of the texture that is stretched over the rectangle, in fractions of the texture's size:
    /// {0, 0, 0.25, 1} is its left quarter.
    const Rect& textureCoordinates() const { return _shown; }
    void setTextureCoordinates(const Rect& shown);

    BlendMode blendMode() const { return _quad.blendMode; }
    void setBlendMode(BlendMode mode) { _quad.blendMode = mode; }

    Rect bounds(const Matrix& fromLocal) const override { return boxAround(_area, fromLocal); }

protected:
    void drawContents(QuadSink& sink, const Matrix& transform, float alpha) const override;

private:
    void updateQuad();

    Quad _quad;
    std::shared_ptr<Texture> _texture;
    Rect _area;
    Rect _shown;
};

} // namespace qel
