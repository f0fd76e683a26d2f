#pragma once

#include "engine/math/math.h"

#include <span>
#include <vector>

namespace engine {

/// A smooth path through points. Places on it are fractions of its length, so equal steps cover equal ground.
class Spline {
public:
    struct Nearest {
        Vec3 point;
        float fraction = 0;
        float distance = 0;
    };

    Spline() = default;
    explicit Spline(std::span<const Vec3> knots, bool closed = false);

    float Length() const { return distances.back(); }
    bool IsClosed() const { return closed; }

    /// A fraction outside [0, 1] wraps around a closed path and stops at the ends of an open one.
    Vec3 PointAt(float fraction) const;
    Vec3 DirectionAt(float fraction) const;
    Nearest NearestTo(Vec3 point) const;

private:
    struct Place {
        size_t segment;
        float along;
    };
    Place Locate(float fraction) const;

    // The path is kept as a fine polyline of at least two points.
    std::vector<Vec3> points{Vec3(), Vec3()};
    std::vector<float> distances{0, 0}; ///< from the start to each point
    bool closed = false;
};

} // namespace engine
