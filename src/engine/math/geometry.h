#pragma once

#include "engine/math/math.h"

#include <array>
#include <optional>

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward; ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + offset = 0.
struct Plane {
    Vec3 normal = axis::up;
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + offset; }
    /// How far along the ray it meets the plane.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes. It starts empty, and an empty box has centre and size zero.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    std::array<Vec3, 8> Corners() const;

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    /// How far along the ray it enters the box; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// A rectangle along the axes, with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// The point of the segment from `a` to `b` that is nearest to `point`, as a fraction of the way.
float NearestFractionOnSegment(Vec3 a, Vec3 b, Vec3 point);

} // namespace engine
