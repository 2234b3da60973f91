#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"
#include "platform/display/Touch.h"
#include "platform/image/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

namespace qel {

class QuadSink;
class Sprite;

/// A node of a display tree; make one with `std::make_shared`. Its contents are shifted so that the pivot
/// is at the origin, then scaled, turned and moved to (x, y) in its parent.
///
/// The transform and its parts are two views of the same thing: after `setTransform`, setting one part
/// (`setScaleX`, say) replaces that part of the matrix and keeps the others. Neither touches the pivot.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return _transform.tx; }
    double y() const { return _transform.ty; }
    void setX(double x) { _transform.tx = x; }
    void setY(double y) { _transform.ty = y; }
    void setPosition(double x, double y) { setX(x), setY(y); }

    /// A negative scale mirrors.
    double scaleX() const { return axes().scaleX; }
    double scaleY() const { return axes().scaleY; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// In radians, clockwise.
    double rotation() const { return axes().rotation; }
    void setRotation(double radians);

    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }

    /// Position, scale and rotation as one matrix; the pivot's shift is not in it.
    const Matrix& transform() const { return _transform; }
    void setTransform(const Matrix& transform) { _transform = transform, _axes.reset(); }

    /// The size of the upright box round the contents, in the parent's space.
    double width() const { return bounds(localToParent()).width; }
    double height() const { return bounds(localToParent()).height; }

    /// Sets the scale that makes the contents this long along the object's own axis.
    void setWidth(double width);
    void setHeight(double height);

    /// From 0 to 1; it multiplies that of everything inside.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    /// The pointer passes through an untouchable object and all inside it.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    const std::string& name() const;
    void setName(std::string_view name) { extras().name = name; }

    Signal<const Touch&>& onTouch() { return extras().onTouch; }
    void removeListeners();

    Sprite* parent() const { return _parent; }

    /// Whether this object is `other` or lies inside it, at any depth.
    bool isWithin(const DisplayObject& other) const;

    /// Does nothing without a parent. The object goes at once if the parent was its last holder.
    void removeFromParent();

    Matrix localToParent() const {
        const Point origin = _transform.apply({-_pivot.x, -_pivot.y});
        return {_transform.a, _transform.b, _transform.c, _transform.d, origin.x, origin.y};
    }
    Matrix localToStage() const;
    Point localToGlobal(Point local) const { return localToStage().apply(local); }
    Point globalToLocal(Point global) const { return localToStage().inverted().apply(global); }

    /// The upright box round the contents, hidden ones included, in the coordinates of `space`.
    Rect boundsIn(const DisplayObject& space) const;

    /// The same box after `fromLocal` has mapped the contents.
    virtual Rect bounds(const Matrix& fromLocal) const = 0;

    /// The frontmost visible, touchable object at a point of the parent's space, or null.
    DisplayObject* hitTest(Point inParent);

    /// Hands over the quads of the contents, unless hidden. The arguments are those of the parent.
    void draw(QuadSink& sink, const Matrix& parentTransform = {}, float parentAlpha = 1) const {
        if (_visible && _alpha > 0)
            drawContents(sink, localToParent().then(parentTransform),
                         parentAlpha * static_cast<float>(_alpha));
    }

    /// A picture of the object, with `view` mapping its parent's space to pixels. Needs no host.
    Bitmap drawToBitmap(int width, int height, const Matrix& view = {}, Colour background = {}) const;

protected:
    virtual void drawContents(QuadSink& sink, const Matrix& transform, float alpha) const = 0;
    virtual DisplayObject* hitTestContents(Point local);

    /// The upright box round `rect` after `transform`.
    static Rect boxAround(const Rect& rect, const Matrix& transform);
    static Rect unite(const Rect& first, const Rect& second);

private:
    friend class Sprite;
    friend class Stage;

    struct Axes {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skew = 0; ///< How much further the y axis is turned than the x axis.
    };

    /// What few objects have, kept out of the way of drawing.
    struct Extras {
        std::string name;
        Signal<const Touch&> onTouch;
    };

    Axes axes() const;
    void setAxes(const Axes& axes);
    Extras& extras();

    Sprite* _parent = nullptr;
    std::unique_ptr<Extras> _extras;
    std::optional<Axes> _axes; ///< As last set: a matrix forgets signs, and angles at scale 0.
    Matrix _transform;
    Point _pivot;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
};

} // namespace qel
