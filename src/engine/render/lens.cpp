/*
 * Does the geometry of viewing: projection and view matrices, a camera placement that fits a set
 * of points, and a test of boxes against the visible volume. Camera space looks along +Z, and clip
 * space runs from -w to w on all three axes; Projection() and Frustum both count on that.
 */
#include "engine/render/lens.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Mat4 Lens::Projection(float aspect) const {
    // Keeps the depth range from being empty or reversed, which would break the projection.
    const float far = std::max(farClip, nearClip + 0.01f);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    Mat4 projection = orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, far)
                          : glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 0.1f, 179)), aspect, nearClip, far);
    // Adds twice the shift to x and y after the division by w, the picture being two units across.
    for (int column = 0; column < 4; ++column) {
        // Element 3 of each column makes up w, so this adds a multiple of w to x. A shift of 0.25
        // adds 0.5 after the division, a quarter of the picture's width.
        projection[column][0] += 2 * shift.x * projection[column][3];
        projection[column][1] += 2 * shift.y * projection[column][3];
    }
    return projection;
}

Framing FrameAround(std::span<const Vec3> points, Quat rotation, float fieldOfView, float aspect, float margin) {
    // A margin above 1 flattens the slopes, which moves the camera back and leaves the edges free.
    const float rise = std::tan(Radians(fieldOfView / 2)) / margin;
    const Vec2 slope(rise * aspect, rise);
    const Quat inverse = glm::conjugate(rotation);

    // Each side of the view is pushed in until it touches; the camera stands where they meet.
    Rect sides{Vec2(infinity), Vec2(-infinity)};
    float nearest = infinity;
    float farthest = -infinity;
    for (const Vec3 point : points) {
        const Vec3 seen = inverse * point;
        // Slides each point along the slope to depth 0, where the outermost values mark the sides
        // of the view. Points at x = -1 and 1 with z = 0 give sides 2 apart; with a slope of 0.5
        // the distance below is 2 / (2 * 0.5) = 2, where half the view is 1 wide.
        sides = {glm::min(sides.min, Vec2(seen) + slope * seen.z), glm::max(sides.max, Vec2(seen) - slope * seen.z)};
        nearest = std::min(nearest, seen.z);
        farthest = std::max(farthest, seen.z);
    }
    if (points.empty())
        return {Vec3(0), {.fieldOfView = fieldOfView}};
    const Vec2 distances = sides.Size() / (2.0f * slope);
    // The direction that needs more room decides, and the other gets space to spare.
    const float distance = std::max(distances.x, distances.y);
    // Depth from the camera to the nearest point, kept above 0 so that the near plane stays in
    // front of the camera.
    const float gap = std::max(distance + nearest, 0.01f);
    return {rotation * Vec3(sides.Center(), -distance),
            {.fieldOfView = fieldOfView, .nearClip = gap / 10, .farClip = std::max(distance + farthest, gap) * 1.5f}};
}

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
    // The conjugate equals the inverse only for a unit quaternion.
    const Quat inverse = glm::conjugate(rotation);
    return Compose(inverse * -position, inverse);
}

Frustum::Frustum(const Mat4& worldToClip) {
    // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is one sum
    // or difference of rows, which is at least 0 on the inner side.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
              rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the corner that lies farthest along the plane's normal; if even that is outside,
        // the whole box is. Only the sign matters, so the planes need no normalising.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

} // namespace engine
