#pragma once

#include "engine/math/geometry.h"

#include <span>

namespace engine {

/// How much of the world a camera or a projector takes in, looking along its +Z.
struct Lens {
    float fieldOfView = 60; ///< from bottom to top
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5; ///< half the height, in metres
    /// Slides the picture by this share of its width and height without turning the view, so that what is looked at
    /// stands off the middle, beside a panel that covers part of the picture.
    Vec2 shift{0};

    /// To clip space. `aspect` is width over height.
    Mat4 Projection(float aspect) const;
};

/// Where a camera turned by `rotation` stands nearest to the points with every one of them in its picture, leaving
/// the share `margin` - 1 free at the edges, and a lens that holds them between its clip planes. The picture is
/// `aspect` wide for 1 high.
struct Framing {
    Vec3 position;
    Lens lens;
};
Framing FrameAround(std::span<const Vec3> points, Quat rotation, float fieldOfView, float aspect, float margin);

/// From the world into the space of something that stands there, whatever its scale.
Mat4 ViewMatrix(Vec3 position, Quat rotation);

/// The part of the world that a matrix brings into clip space.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

} // namespace engine
