/*
 * Intersects rays with planes and boxes, and moves boxes through matrices. The raycasts return a
 * distance in units of the ray direction's length, or nothing on a miss.
 */
#include "engine/math/geometry.h"

namespace engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float distance = -DistanceTo(ray.origin) / glm::dot(normal, ray.direction);
    // A ray parallel to the plane divides by zero, and the infinity or not-a-number that results
    // is rejected here.
    return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    if (IsEmpty())
        return std::nullopt;
    float entry = 0;
    float exit = infinity;
    for (int i = 0; i < 3; ++i) {
        // A ray that runs level with this pair of faces never crosses them, so it misses unless it
        // starts between them.
        if (ray.direction[i] == 0) {
            if (ray.origin[i] < min[i] || ray.origin[i] > max[i])
                return std::nullopt;
            continue;
        }
        const float toMin = (min[i] - ray.origin[i]) / ray.direction[i];
        const float toMax = (max[i] - ray.origin[i]) / ray.direction[i];
        // The ray is inside the box only while it is between all three pairs of faces: the latest
        // entry and the earliest exit count. Starting `entry` at 0 ignores what lies behind the
        // origin.
        entry = std::max(entry, std::min(toMin, toMax));
        exit = std::min(exit, std::max(toMin, toMax));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    // Absolute values add up how far each side reaches along each axis. A cube of size 2 turned 45
    // degrees about Y becomes 2.83 wide in x and z.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

float NearestFractionOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    return InverseLerp(0, LengthSquared(b - a), glm::dot(point - a, b - a));
}

} // namespace engine
