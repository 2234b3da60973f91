#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace qel {

/// A box of diagnostic text in a small built-in sans-serif font of capitals, edged with a black glow. Lines
/// end at line breaks, and what does not fit the box is cut off.
class TextField : public DisplayObject {
public:
    /// `fontSize` is the height of a line and `colour` is 0xRRGGBB.
    TextField(double width, double height, double fontSize = 12, std::uint32_t colour = 0xFFFFFF);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(std::string_view text) { _text += text; }

    /// Scrolls just far enough for the last line to show.
    void scrollToEnd();

    /// The index of the line at the top of the box.
    int firstVisibleLine() const { return _firstLine; }

    Rect bounds(const Matrix& fromLocal) const override { return boxAround(_box, fromLocal); }

protected:
    void drawContents(QuadSink& sink, const Matrix& transform, float alpha) const override;

private:
    int visibleLines() const { return static_cast<int>(_box.height / _fontSize); }

    Rect _box;
    double _fontSize;
    std::shared_ptr<Texture> _glyphs;
    std::string _text;
    int _firstLine = 0;
};

} // namespace qel
