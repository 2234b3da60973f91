#pragma once

#include "platform/render/Renderer.h"

namespace qel {

/// A renderer that needs no window and no GPU, for previews and screenshots. It only reads the pages, so
/// several threads may draw from the same ones. Its cost is all in `drawToBitmap`: with no screen to show a
/// frame on, `draw` does nothing.
class SoftwareRenderer final : public Renderer {
public:
    void draw(const DrawList&) override {}
    Bitmap drawToBitmap(const DrawList& list) override;
    void prepare(TexturePage&) override {}
};

} // namespace qel
