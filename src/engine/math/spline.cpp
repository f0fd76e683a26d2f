/*
 * Turns knots into a polyline along a Catmull-Rom curve and records the distance travelled at each
 * point. `Locate` converts a fraction of the length into a segment and a position along it, which
 * the lookups by fraction build on. `NearestTo` goes the other way, from a point in space to a
 * fraction.
 */
#include "engine/math/spline.h"

#include "engine/math/geometry.h"

#include <glm/gtx/spline.hpp>

namespace engine {

Spline::Spline(std::span<const Vec3> knots, bool closed) : closed(closed) {
    if (knots.empty())
        return;
    constexpr int stepsPerSpan = 32;
    const int count = static_cast<int>(knots.size());
    // The curve asks for one knot before and one after each span. A closed path wraps around to
    // find them, and an open one repeats its end knots.
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };

    points = {knots[0]};
    distances = {0};
    // Three knots make 3 spans when closed and 2 when open. A single open knot still gets one
    // span, so at least two points exist.
    for (int i = 0; i < std::max(closed ? count : count - 1, 1); ++i) {
        for (int step = 1; step <= stepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / stepsPerSpan;
            const Vec3 point = glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t);
            distances.push_back(distances.back() + glm::distance(points.back(), point));
            points.push_back(point);
        }
    }
}

Spline::Place Spline::Locate(float fraction) const {
    const float distance = (closed ? Repeat(fraction, 1) : Clamp01(fraction)) * Length();
    // Leaving the first and last distances out of the search keeps `end` between 1 and the last
    // index, even at the full length.
    const size_t end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return {end - 1, InverseLerp(distances[end - 1], distances[end], distance)};
}

Vec3 Spline::PointAt(float fraction) const {
    const auto [segment, along] = Locate(fraction);
    return Lerp(points[segment], points[segment + 1], along);
}

Vec3 Spline::DirectionAt(float fraction) const {
    const size_t segment = Locate(fraction).segment;
    // Zero when the segment has no length.
    return Normalized(points[segment + 1] - points[segment]);
}

Spline::Nearest Spline::NearestTo(Vec3 point) const {
    Nearest nearest{.distance = infinity};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float along = NearestFractionOnSegment(points[i], points[i + 1], point);
        const Vec3 candidate = Lerp(points[i], points[i + 1], along);
        // Only a strictly smaller distance replaces the result, so the earliest of equal places
        // wins.
        if (const float distance = glm::distance(candidate, point); distance < nearest.distance)
            nearest = {candidate, InverseLerp(0, Length(), Lerp(distances[i], distances[i + 1], along)), distance};
    }
    return nearest;
}

} // namespace engine
