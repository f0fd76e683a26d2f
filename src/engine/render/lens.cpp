#include "engine/render/lens.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Mat4 Lens::Projection(float aspect) const {
    const float far = std::max(farClip, nearClip + 0.01f);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    Mat4 projection = orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, far)
                          : glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 0.1f, 179)), aspect, nearClip, far);
    // Adds twice the shift to x and y after the division by w, the picture being two units across.
    for (int column = 0; column < 4; ++column) {
        projection[column][0] += 2 * shift.x * projection[column][3];
        projection[column][1] += 2 * shift.y * projection[column][3];
    }
    return projection;
}

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
    const Quat inverse = glm::conjugate(rotation);
    return Compose(inverse * -position, inverse);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
              rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

} // namespace engine
