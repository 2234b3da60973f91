#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace qel {

/// A display object that holds others and draws them in order, the last on top. An object has one parent:
/// adding it takes it from the one it had, even if that is the same.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite();
    ~Sprite() override;

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }

    /// Throws `Error` for a null child, and for this sprite or one of its ancestors.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }

    /// Index 0 is the back; one beyond the front counts as the front.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);
    void removeChildren();

    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;

    bool contains(const DisplayObject& object) const { return object.isWithin(*this); }

    /// Freezes the look of the contents, which then draw without a walk through the children. Changes to
    /// them show only after `unflatten` or another `flatten`; the sprite itself can still move and fade.
    void flatten();
    void unflatten();
    bool flattened() const { return _snapshot != nullptr; }

    Rect bounds(const Matrix& fromLocal) const override;

protected:
    void drawContents(QuadSink& sink, const Matrix& transform, float alpha) const override;
    DisplayObject* hitTestContents(Point local) override;

private:
    class Snapshot;

    Children _children;
    std::unique_ptr<Snapshot> _snapshot;
};

} // namespace qel
