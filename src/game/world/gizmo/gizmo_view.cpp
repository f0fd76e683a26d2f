/*
 * Turns the pivot's pose and the current tool into lines, triangles and quads, hands them to the
 * overlay, and finds the handle under a ray. `SetAxisInfo` fixes the directions and ends of the
 * axes; `SetLines` builds the point lists from them, so it must run second; `Draw` leaves those
 * lists unchanged. Picking works on the same ends and rings, so it answers for the handles as last
 * built. Lengths come from `DistanceMultipler`: at a depth of 2 an axis is 2 * 0.15 = 0.3 long.
 */
#include "game/world/gizmo/gizmo_view.h"

#include "engine/render/drawables/overlay_lines.h"

#include <limits>

namespace game {
namespace {

constexpr std::array handles{GizmoAxis::X, GizmoAxis::Y, GizmoAxis::Z};

// Gives a unit vector across `direction`, level where it can. A direction straight up or down has
// a zero cross product with up and takes `right` instead, which is across it too.
Vec3 Perpendicular(Vec3 direction) {
    const Vec3 level = Normalized(glm::cross(axis::up, direction));
    return level == Vec3(0) ? axis::right : level;
}

/// Corners of a square about `centre`, in order around its edge.
std::array<Vec3, 4> Square(Vec3 centre, Vec3 a, Vec3 b, float halfSize) {
    // With unit `a` and `b` the corners run (+a -b), (+a +b), (-a +b), (-a -b), so neighbours are
    // 2 * halfSize apart.
    return {centre + halfSize * (a - b), centre + halfSize * (a + b), centre - halfSize * (a - b),
            centre - halfSize * (a + b)};
}

// Adds six triangles, 18 points: two for the square base at `end`, whose edge is `size`, and four
// sides that meet 2 * size further along `direction`. `GetNearestAxisOverMouse` counts on that
// length.
void AddPyramid(std::vector<Vec3>& triangles, Vec3 end, Vec3 direction, Vec3 a, Vec3 b, float size) {
    const std::array<Vec3, 4> base = Square(end, a, b, size / 2);
    const Vec3 apex = end + direction * (2 * size);
    triangles.insert(triangles.end(), {base[0], base[1], base[2], base[0], base[2], base[3]});
    for (int k = 0; k < 4; ++k)
        triangles.insert(triangles.end(), {base[k], base[(k + 1) % 4], apex});
}

// Adds six quads, 24 points: the two ends, then four sides. The cube grows from `start` along
// `direction`, so its middle lies `halfSize` beyond `start`.
void AddBox(std::vector<Vec3>& quads, Vec3 start, Vec3 direction, Vec3 a, Vec3 b, float halfSize) {
    const std::array<Vec3, 4> near = Square(start, a, b, halfSize);
    const std::array<Vec3, 4> far = Square(start + direction * (2 * halfSize), a, b, halfSize);
    quads.insert(quads.end(), near.begin(), near.end());
    quads.insert(quads.end(), far.begin(), far.end());
    for (int k = 0; k < 4; ++k)
        quads.insert(quads.end(), {near[k], near[(k + 1) % 4], far[(k + 1) % 4], far[k]});
}

/// Closest points of a segment and a ray's line: the one on the segment, and the one on the line.
std::pair<Vec3, Vec3> ClosestPoints(const Ray& ray, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    const Vec3 apart = start - ray.origin;
    const float a = glm::dot(along, along);
    const float b = glm::dot(along, ray.direction);
    const float d = glm::dot(along, apart);
    const float e = glm::dot(ray.direction, apart);
    // The general form is a * c - b * b; c is 1 here, which needs a ray direction of unit length.
    // The value nears zero as the ray turns parallel to the segment.
    const float denominator = a - b * b;
    float s = 0;
    // For a segment without length, or one parallel to the ray, `s` stays 0 and the start is used.
    if (a > 0 && std::abs(denominator) > 1e-9f * a)
        s = (b * e - d) / denominator;
    // The point on the line is found from the clamped one, so both still belong together. For a
    // ray from (0, 0, -5) along z and a segment from (1, 0, 0) to (3, 0, 0), s = (0 - 2) / 4 =
    // -0.5 becomes 0, which gives (1, 0, 0) and (0, 0, 0), a distance of 1.
    s = std::clamp(s, 0.0f, 1.0f);
    const Vec3 onSegment = start + along * s;
    return {onSegment, ray.origin + ray.direction * glm::dot(onSegment - ray.origin, ray.direction)};
}

} // namespace

// `clear` keeps the capacity of the vectors, so a rebuild in the next frame can reuse their
// memory.
void GizmoView::PointLists::Clear() {
    x.clear();
    y.clear();
    z.clear();
    all.clear();
}

// `other` must be a different object, since a vector can't insert a range of its own elements.
void GizmoView::PointLists::Add(const PointLists& other) {
    x.insert(x.end(), other.x.begin(), other.x.end());
    y.insert(y.end(), other.y.begin(), other.y.end());
    z.insert(z.end(), other.z.begin(), other.z.end());
    all.insert(all.end(), other.all.begin(), other.all.end());
}

// `None` and `Any` both lead to `all`. The const overload calls this through a `const_cast`, so
// nothing may be changed here.
std::vector<Vec3>& GizmoView::PointLists::Of(GizmoAxis axis) {
    switch (axis) {
    case GizmoAxis::X: return x;
    case GizmoAxis::Y: return y;
    case GizmoAxis::Z: return z;
    default: return all;
    }
}

void GizmoView::SetAxisInfo(const GizmoTargetTransform& current) {
    const float length = current.DistanceMultipler * HANDLE_LENGTH;
    const Vec3 pivot = current.TargetPosition;
    // Local space without a pivot falls back to the world's axes.
    if (current.Space == TransformSpace::Local && current.TargetTransform) {
        const Node& node = *current.TargetTransform;
        axisInfo.xDirection = node.Right();
        axisInfo.yDirection = node.Up();
        axisInfo.zDirection = node.Forward();
    } else {
        axisInfo.xDirection = axis::right;
        axisInfo.yDirection = axis::up;
        axisInfo.zDirection = axis::forward;
    }
    // Only a running scale drag stretches handles: the grabbed one, or all three for `Any`. With a
    // length of 0.3 and a `TotalScaleAmount` of 0.1 the end stands 0.4 from the pivot, and the box
    // goes with it, as `SetLines` places it there.
    const bool scaling = IsTransforming && current.transformType == TransformType::Scale;
    const auto reach = [&](GizmoAxis axis) {
        if (scaling && (current.Axis == axis || current.Axis == GizmoAxis::Any))
            return length + TotalScaleAmount;
        return length;
    };
    axisInfo.xAxisEnd = pivot + axisInfo.xDirection * reach(GizmoAxis::X);
    axisInfo.yAxisEnd = pivot + axisInfo.yDirection * reach(GizmoAxis::Y);
    axisInfo.zAxisEnd = pivot + axisInfo.zDirection * reach(GizmoAxis::Z);
}

void GizmoView::SetLines(const GizmoTargetTransform& current) {
    handleLines.Clear();
    handleTriangles.Clear();
    handleSquares.Clear();
    const TransformType tool = current.transformType;
    const Vec3 pivot = current.TargetPosition;
    const AxisInfo& frame = axisInfo;
    const std::array ends{frame.xAxisEnd, frame.yAxisEnd, frame.zAxisEnd};
    const std::array directions{frame.xDirection, frame.yDirection, frame.zDirection};
    // The two directions across each axis
    const std::array<std::pair<Vec3, Vec3>, 3> across{{{frame.yDirection, frame.zDirection},
                                                       {frame.xDirection, frame.zDirection},
                                                       {frame.yDirection, frame.xDirection}}};

    // Only the lists of the current tool are filled after the clearing above, so a change of tool
    // leaves none of the old handles behind.
    if (tool == TransformType::Move || tool == TransformType::Scale)
        for (int i = 0; i < 3; ++i)
            handleLines.Of(handles[i]).insert(handleLines.Of(handles[i]).end(), {pivot, ends[i]});
    if (tool == TransformType::Move) {
        // At a depth of 2 the base is 0.044 wide and the tip ends 0.088 past the axis.
        const float size = current.DistanceMultipler * TRIANGLE_SIZE;
        for (int i = 0; i < 3; ++i)
            AddPyramid(handleTriangles.Of(handles[i]), ends[i], directions[i], across[i].first, across[i].second, size);
    }
    if (tool == TransformType::Scale) {
        const float half = current.DistanceMultipler * BOX_SIZE;
        for (int i = 0; i < 3; ++i)
            AddBox(handleSquares.Of(handles[i]), ends[i], directions[i], across[i].first, across[i].second, half);
        // `AddBox` grows from its start, so this one begins half an edge before the pivot to have
        // the pivot in its middle.
        AddBox(handleSquares.all, pivot - frame.xDirection * half, frame.xDirection, frame.yDirection, frame.zDirection,
               half);
    }
    // Called for every tool, because it also empties the rings when the tool isn't rotate.
    SetCircles(current, frame, circlesLines);
}

// The axes and the list are parameters so that `Draw` can build turned rings in a list of its own,
// while `circlesLines` stays as it is for picking.
void GizmoView::SetCircles(const GizmoTargetTransform& current, const AxisInfo& frame, PointLists& group) const {
    group.Clear();
    if (current.transformType != TransformType::Rotate)
        return;
    const float ringRadius = current.DistanceMultipler * HANDLE_LENGTH;
    const Vec3 pivot = current.TargetPosition;
    const auto circle = [&](Vec3 around, std::vector<Vec3>& points, bool frontHalfOnly, float radius) {
        const Vec3 up = Normalized(around) * radius;
        const Vec3 forward = Perpendicular(around) * radius;
        const Vec3 right = Normalized(glm::cross(up, forward)) * radius;
        const auto at = [&](int step) {
            // 30 segments make steps of 12 degrees. The last step is at 360 degrees and closes the
            // ring.
            const float angle = Radians(360.0f * step / CIRCLE_DETAIL);
            return pivot + right * std::cos(angle) + forward * std::sin(angle);
        };
        Vec3 previous = at(0);
        // The start point of a segment decides whether the whole segment is kept. At a radius of
        // 0.3 it may lie up to 0.0003 behind the dividing plane.
        for (int i = 1; i <= CIRCLE_DETAIL; ++i) {
            const Vec3 point = at(i);
            // A ring that faces the camera lies on the dividing plane, and is shown whole.
            if (!frontHalfOnly || glm::dot(previous - pivot, Normalized(current.GizmoToTargetVector)) > -radius * 1e-3f)
                points.insert(points.end(), {previous, point});
            previous = point;
        }
    };
    circle(frame.xDirection, group.x, true, ringRadius);
    circle(frame.yDirection, group.y, true, ringRadius);
    circle(frame.zDirection, group.z, true, ringRadius);
    // A little outside the others, so that it never hides the ring that faces the camera
    circle(current.TargetToGizmoVectorNormalized, group.all, false, ringRadius * 1.12f);
}

// The grabbed handle comes first, and hover counts only while none is grabbed, so no second handle
// lights up during a drag.
Color GizmoView::ColorOf(const GizmoTargetTransform& current, GizmoAxis axis) const {
    if (current.Axis == axis)
        return selectedColor;
    if (current.Axis == GizmoAxis::None && hovered == axis)
        return hoveredColor;
    switch (axis) {
    case GizmoAxis::X: return xColor;
    case GizmoAxis::Y: return yColor;
    case GizmoAxis::Z: return zColor;
    default: return allColor;
    }
}

void GizmoView::Draw(const GizmoTargetTransform& current, OverlayLines& lines) const {
    // Cleared before the test, so that losing the target also takes the last handles off the
    // screen.
    lines.Clear();
    if (!current.HasTarget)
        return;
    for (const GizmoAxis axis : handles) {
        const std::vector<Vec3>& points = handleLines.Of(axis);
        // Written as `i + 1 < size` because `size - 1` is unsigned and would wrap round for the
        // empty lists of the other tools.
        for (size_t i = 0; i + 1 < points.size(); i += 2)
            lines.AddLine(points[i], points[i + 1], ColorOf(current, axis));
    }
    for (const GizmoAxis axis : handles) {
        const std::vector<Vec3>& points = handleTriangles.Of(axis);
        for (size_t i = 0; i + 2 < points.size(); i += 3)
            lines.AddTriangle(points[i], points[i + 1], points[i + 2], ColorOf(current, axis));
    }
    for (const GizmoAxis axis : {GizmoAxis::X, GizmoAxis::Y, GizmoAxis::Z, GizmoAxis::Any}) {
        const std::vector<Vec3>& points = handleSquares.Of(axis);
        for (size_t i = 0; i + 3 < points.size(); i += 4)
            lines.AddQuad(points[i], points[i + 1], points[i + 2], points[i + 3], ColorOf(current, axis));
    }

    // While a rotation in world space is dragged, the rings turn with it, so the player sees how far it has gone.
    PointLists turned;
    const bool turning =
        IsTransforming && current.transformType == TransformType::Rotate && current.Space == TransformSpace::Global;
    if (turning) {
        AxisInfo frame;
        frame.xDirection = TotalRotationAmount * axis::right;
        frame.yDirection = TotalRotationAmount * axis::up;
        frame.zDirection = TotalRotationAmount * axis::forward;
        SetCircles(current, frame, turned);
    }
    const PointLists& circles = turning ? turned : circlesLines;
    for (const GizmoAxis axis : {GizmoAxis::X, GizmoAxis::Y, GizmoAxis::Z, GizmoAxis::Any}) {
        const std::vector<Vec3>& points = circles.Of(axis);
        for (size_t i = 0; i + 1 < points.size(); i += 2)
            lines.AddLine(points[i], points[i + 1], ColorOf(current, axis));
    }
}

// Measures the ray's distance to the three axes or rings and takes the nearest within reach. `Any`
// is settled apart: before the axes for scale, after the rings for rotate.
GizmoAxis GizmoView::GetNearestAxisOverMouse(const GizmoTargetTransform& current, const Ray& ray,
                                             float maxDistance) const {
    const TransformType tool = current.transformType;
    std::array<float, 3> distance{};
    if (tool == TransformType::Move || tool == TransformType::Scale) {
        // An axis counts from the pivot to the far end of its tip or box.
        const float beyond =
            current.DistanceMultipler * (tool == TransformType::Move ? 2 * TRIANGLE_SIZE : 2 * BOX_SIZE);
        // These lengths must agree with `AddPyramid` and `AddBox`. At a depth of 2 a move handle
        // counts up to 0.3 + 0.088 = 0.388 from the pivot.
        const std::array ends{axisInfo.xAxisEnd + axisInfo.xDirection * beyond,
                              axisInfo.yAxisEnd + axisInfo.yDirection * beyond,
                              axisInfo.zAxisEnd + axisInfo.zDirection * beyond};
        for (int i = 0; i < 3; ++i) {
            const std::array segment{current.TargetPosition, ends[i]};
            distance[i] = ClosestDistanceFromMouseToLines(ray, segment);
        }
        if (tool == TransformType::Scale) {
            const float half = current.DistanceMultipler * BOX_SIZE;
            const Vec3 pivot = current.TargetPosition;
            // The centre box goes before the axes because they all start at the pivot and would
            // otherwise claim a ray that passes there. At a depth of 2 and a `maxDistance` of 0.06
            // it takes rays within 0.06 + 0.02 = 0.08 of the pivot.
            const float toCentre = glm::length(ProjectOnPlane(pivot - ray.origin, ray.direction));
            if (toCentre <= maxDistance + half)
                return GizmoAxis::Any;
        }
    } else if (tool == TransformType::Rotate) {
        // The lists hold only the segments that `SetCircles` kept, so the far side of a ring can't
        // be grabbed.
        for (int i = 0; i < 3; ++i)
            distance[i] = ClosestDistanceFromMouseToLines(ray, circlesLines.Of(handles[i]));
    } else {
        return GizmoAxis::None;
    }

    for (int i = 0; i < 3; ++i)
        if (distance[i] <= maxDistance && distance[i] <= distance[(i + 1) % 3] && distance[i] <= distance[(i + 2) % 3])
            return handles[i];
    // With no ring near enough, the disc that faces the camera is tried. It has the radius of the
    // axis rings, 0.3 at a depth of 2, and not the 0.336 of the outer ring.
    if (tool == TransformType::Rotate && current.HasTarget) {
        const Vec3 pivot = current.TargetPosition;
        const std::optional<float> hit = Plane::Through(pivot, current.GizmoToTargetVector).Raycast(ray);
        const float radius = current.DistanceMultipler * HANDLE_LENGTH;
        if (hit && LengthSquared(ray.At(*hit) - pivot) <= radius * radius)
            return GizmoAxis::Any;
    }
    return GizmoAxis::None;
}

float GizmoView::ClosestDistanceFromMouseToLines(const Ray& ray, std::span<const Vec3> points) {
    float least = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const auto [onSegment, onRay] = ClosestPoints(ray, points[i], points[i + 1]);
        least = std::min(least, glm::distance(onSegment, onRay));
    }
    return least;
}

// Reads `axisInfo`, so the answer is as old as the last `SetAxisInfo`. The vector for `Any` isn't
// of unit length.
Vec3 GizmoView::GetSelectedAxisDirection(const GizmoTargetTransform& current) const {
    switch (current.Axis) {
    case GizmoAxis::X: return axisInfo.xDirection;
    case GizmoAxis::Y: return axisInfo.yDirection;
    case GizmoAxis::Z: return axisInfo.zDirection;
    case GizmoAxis::Any: return Vec3(1);
    default: return Vec3(0);
    }
}

// Lasts until the next `SetLines`, which builds the lists again.
void GizmoView::HideGizmos() {
    handleSquares.Clear();
    handleLines.Clear();
    handleTriangles.Clear();
}

} // namespace game
