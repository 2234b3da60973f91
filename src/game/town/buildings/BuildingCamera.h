#pragma once

#include "platform/core/Geometry.h"

namespace qel {

/// Follows a point on a damped spring and keeps the whole view inside its bounds. Its position is the
/// point of the building that is shown in the middle of the screen.
class BuildingCamera {
public:
    struct Spring {
        double constant;
        double damping;
    };

    /// How the camera follows a floating ghost, and one that is inside an object.
    static constexpr Spring FLOATING{0.7, 0.3};
    static constexpr Spring POSSESSING{0.4, 0.1};

    BuildingCamera(double width, double height);

    double x() const { return _position.x; }
    double y() const { return _position.y; }

    void setSpring(Spring spring);

    /// The box, measured from the view's top-left corner, inside which the point does not pull.
    void setCentre(double centreX, double centreY, double centreWidth, double centreHeight);

    /// Where the bounds are smaller than the view, their left and top edges win.
    void setBounds(double left, double right, double top, double bottom);

    /// One frame of following.
    void follow(double followX, double followY);
    void snapTo(double snapX, double snapY);

    Rect viewport;
    double springConst = 0.8;
    double damping = 0.4; ///< The share of the speed that is kept from one frame to the next.

private:
    void keepInBounds();

    Point _position;
    Point _speed;
    Rect _centre;
    Point _least;
    Point _most;
};

} // namespace qel
