#pragma once

#include "platform/render/DrawList.h"

namespace qel {

/// Turns draw lists into pixels, with smooth sampling and premultiplied blending.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws a frame for the host to show.
    virtual void draw(const DrawList& list) = 0;

    virtual Bitmap drawToBitmap(const DrawList& list) = 0;

    /// Does now the work that the first drawing of a page would otherwise do in the middle of a frame.
    virtual void prepare(TexturePage& page) = 0;
};

} // namespace qel
