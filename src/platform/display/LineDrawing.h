#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace qel {

/// A surface for straight lines, drawn with a pen. However thin, a line is at least a pixel wide.
class LineDrawing : public DisplayObject {
public:
    struct Line {
        Point from;
        Point to;
        double thickness = 0;
        Colour colour;
    };

    /// The pen for the lines that follow; `colour` is 0xRRGGBB.
    void lineStyle(double thickness, std::uint32_t colour);
    void moveTo(double x, double y) { _pen.to = {x, y}; }
    void lineTo(double x, double y);
    void clear() { _lines.clear(); }

    const std::vector<Line>& lines() const { return _lines; }

    Rect bounds(const Matrix& fromLocal) const override;

protected:
    void drawContents(QuadSink& sink, const Matrix& transform, float alpha) const override;

private:
    std::shared_ptr<Texture> _ink = Texture::fromColour(1, 1, Colour::rgb(0xFFFFFF));
    Line _pen{.colour = Colour::rgb(0)};
    std::vector<Line> _lines;
};

} // namespace qel
