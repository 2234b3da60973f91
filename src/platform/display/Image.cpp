/*
 * Caches one quad that stretches the shown part of a texture over the area; a new texture, size or
 * part rebuilds it through updateQuad.
 */
#include "platform/display/Image.h"

namespace qel {

Image::Image(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
    resizeToTexture();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    updateQuad();
}

void Image::resizeToTexture() {
    _area = _texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{};
    setTextureCoordinates({0, 0, 1, 1});
}

void Image::setTextureCoordinates(const Rect& shown) {
    _shown = shown;
    updateQuad();
}

void Image::updateQuad() {
    // The mode is stored in the quad alone, so replacing the quad would lose it.
    const BlendMode mode = blendMode();
    _quad = _texture ? _texture->quad(_area.width, _area.height, _shown) : Quad{};
    setBlendMode(mode);
}

void Image::drawContents(QuadSink& sink, const Matrix& transform, float alpha) const {
    if (_quad.page)
        sink.add(_quad, transform, alpha);
}

} // namespace qel
