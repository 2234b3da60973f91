#pragma once

#include "framework/maths/Vector2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qel {

class Image;
class Sprite;

/// One wispy tail of a ghost: a chain of images along the ghost's recent path, thinning towards the end
/// and rippled by two random walks that run down it. Positions are in building coordinates.
class GhostTail {
public:
    static constexpr int LENGTH = 30;

    enum Profile {
        THICK_NORMAL = 1,
        THICK_BODY_BOTTOM,
        THICK_BODY_MIDDLE,
        THICK_BODY_TOP,
        THICK_POINT,
        THICK_FLAT
    };

    struct Shape {
        double offsetX; ///< Where it is attached, in the ghost's turning frame.
        double offsetY;
        double startThick;
        double dTail; ///< Half the spacing of its points at rest.
        double thickDepth;
        double wiggleDepth;
        double xAdd; ///< How much further aside each image lies than the one before.
        Profile profile;
    };

    explicit GhostTail(const Shape& shape);

    /// Makes the images anew. An atlas with no tail textures leaves the tail without any.
    void setAtlasName(const std::string& name);

    void recordPositionFloat(const Vector2D& position, const Vector2D& rotation, const Vector2D& velocity);

    /// One of the `LENGTH` steps that draw the tail into the ghost.
    void recordPositionSuckIn(const Vector2D& position, const Vector2D& rotation, const Vector2D& velocity);

    /// Bunches all points where the tail is attached.
    void groupTail(const Vector2D& position, const Vector2D& rotation);

    std::shared_ptr<Sprite> graphic;
    int suckCount = 0; ///< Suck-in steps done so far.

private:
    /// A damped random walk that remembers its last values, newest first.
    struct Walk {
        double spring;
        double depth;
        double position = 0;
        double speed = 0;
        std::array<double, LENGTH> values{};

        void advance();
    };

    Vector2D attachment(const Vector2D& position, const Vector2D& rotation) const;
    Vector2D anchor(const Vector2D& position, const Vector2D& rotation, const Vector2D& velocity) const;
    void recordLastPoint();
    void place(const Vector2D& velocity, const Vector2D& rotation, double wiggleFactor);

    Shape _shape;
    std::array<double, LENGTH> _thickness{};
    Walk _thickWalk;
    Walk _wiggleWalk;
    Vector2D _lastPoint{100, 100};
    std::array<Vector2D, LENGTH> _lastPoints; ///< Newest first.
    int _pointCount = 0; ///< Above `LENGTH` when a point has dropped off the end since the last placing.
    std::vector<std::shared_ptr<Image>> _images;
};

} // namespace qel
