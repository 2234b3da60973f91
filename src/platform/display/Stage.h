#pragma once

#include "platform/display/Sprite.h"

namespace qel {

class DrawList;

/// The window's picture, in pixels from its top left corner: the GPU sprite tree, and the classic tree drawn
/// over it, on a plain colour. The host keeps its size up to date and feeds it the pointer, which it turns
/// into touches on the sprite tree.
class Stage {
public:
    Colour background = Colour::rgb(0);

    int width() const { return _width; }
    int height() const { return _height; }
    void setSize(int width, int height) { _width = width, _height = height; }

    const std::shared_ptr<Sprite>& gpuRoot() const { return _gpuRoot; }
    const std::shared_ptr<Sprite>& classicRoot() const { return _classicRoot; }

    /// Where the pointer was last reported.
    Point pointer() const { return _pointer; }

    void pointerMove(Point position);
    void pointerDown(Point position);
    void pointerUp(Point position);

    /// Replaces the contents of `list` by the picture as it is now.
    void draw(DrawList& list) const;

private:
    void touch(TouchPhase phase, Point position);

    /// Tells `object` and its ancestors, but for those that hold `toldLater`.
    static void tell(std::shared_ptr<DisplayObject> object, const Touch& touch,
                     const DisplayObject* toldLater);

    int _width = 0;
    int _height = 0;
    std::shared_ptr<Sprite> _gpuRoot = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _classicRoot = std::make_shared<Sprite>();
    Point _pointer;
    bool _pressed = false;
    std::weak_ptr<DisplayObject> _target;
};

} // namespace qel
