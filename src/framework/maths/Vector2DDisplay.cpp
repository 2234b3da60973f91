// The operations of `Vector2D` that involve display objects.

#include "framework/maths/Vector2D.h"

#include "platform/display/LineDrawing.h"
#include "platform/host/Host.h"

namespace qel {

Vector2D Vector2D::newFromDisplayObject(const DisplayObject& displayObject) {
    return {displayObject.x(), displayObject.y()};
}

Vector2D Vector2D::newFromMouse(const DisplayObject& displayObject) {
    return newFromPoint(displayObject.globalToLocal(Host::current().pointer()));
}

// Takes the middle of the bounding rectangle, which can differ from the position that
// newFromDisplayObject reads.
Vector2D Vector2D::newFromTrueCenter(const DisplayObject& displayObject, const DisplayObject& context) {
    return newFromRectCenter(displayObject.boundsIn(context));
}

// Goes by way of global coordinates, the common ground of both objects: out of the first, then
// into the second.
Vector2D Vector2D::switchDO(const DisplayObject& from, const DisplayObject& to) const {
    return newFromPoint(to.globalToLocal(from.localToGlobal(toPoint())));
}

void Vector2D::setToDO(DisplayObject& displayObject) const {
    displayObject.setPosition(x, y);
}

void Vector2D::mark(DisplayObject& object, std::uint32_t colour, double size) const {
    constexpr double hairline = 0.01;
    // The cast gives null for an object that is not a LineDrawing, and nothing is drawn. The
    // strokes are two diagonals that reach size to either side of the point.
    if (auto* drawing = dynamic_cast<LineDrawing*>(&object)) {
        drawing->lineStyle(hairline, colour);
        drawing->moveTo(x - size, y - size);
        drawing->lineTo(x + size, y + size);
        drawing->moveTo(x - size, y + size);
        drawing->lineTo(x + size, y - size);
    }
}

} // namespace qel
