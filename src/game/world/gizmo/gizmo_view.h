#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "game/world/gizmo/gizmo_target_transform.h"

namespace engine {
class OverlayLines;
}

namespace game {

/// The drawing half of the gizmo: it builds the handles of the current tool around the pivot, draws them over the
/// scene, and tells which handle lies under a ray. Every size is a multiple of the pivot's depth in the view, so the
/// handles keep their size on screen.
class GizmoView {
public:
    static constexpr float HANDLE_LENGTH = 0.15f;  ///< of the axes, and the radius of the rings
    static constexpr float TRIANGLE_SIZE = 0.022f; ///< of the tips of the move arrows
    static constexpr float BOX_SIZE = 0.01f;       ///< half the edge of the scale boxes
    static constexpr int CIRCLE_DETAIL = 30;       ///< segments of a ring

    /// Points by handle. Lines are read as pairs, triangles as threes and quads as fours.
    struct PointLists {
        std::vector<Vec3> x, y, z, all;

        void Clear();
        void Add(const PointLists& other);
        std::vector<Vec3>& Of(GizmoAxis axis);
        const std::vector<Vec3>& Of(GizmoAxis axis) const { return const_cast<PointLists&>(*this).Of(axis); }
    };

    struct AxisInfo {
        Vec3 xAxisEnd, yAxisEnd, zAxisEnd;
        Vec3 xDirection{1, 0, 0}, yDirection{0, 1, 0}, zDirection{0, 0, 1};
    };

    /// The per-frame rebuild, in this order.
    void SetAxisInfo(const GizmoTargetTransform& current);
    void SetLines(const GizmoTargetTransform& current);
    /// Puts what `SetLines` built into `lines`; nothing without a target.
    void Draw(const GizmoTargetTransform& current, OverlayLines& lines) const;

    /// The handle nearest to the ray, if one is within `maxDistance` metres of it. X wins a tie, then Y.
    GizmoAxis GetNearestAxisOverMouse(const GizmoTargetTransform& current, const Ray& ray, float maxDistance) const;
    /// The least distance from the ray to the segments of the list, read as pairs; the largest float for none.
    static float ClosestDistanceFromMouseToLines(const Ray& ray, std::span<const Vec3> points);
    /// The world direction of the grabbed handle; (1, 1, 1) for `Any`, zero for none.
    Vec3 GetSelectedAxisDirection(const GizmoTargetTransform& current) const;
    /// Clears the axes, tips and boxes; the rings stay.
    void HideGizmos();

    Color xColor{1, 0.18f, 0.2f, 0.9f};
    Color yColor{0.35f, 0.9f, 0.2f, 0.9f};
    Color zColor{0.2f, 0.5f, 1, 0.9f};
    Color allColor{0.8f, 0.8f, 0.8f, 0.85f};
    Color selectedColor{1, 0.85f, 0.1f, 1};
    Color hoveredColor{1, 0.95f, 0.6f, 1};

    PointLists handleLines;
    PointLists handleTriangles;
    PointLists handleSquares;
    PointLists circlesLines;
    AxisInfo axisInfo;

    // Written by the gizmo while a drag runs
    Quat TotalRotationAmount;
    bool IsTransforming = false;
    float TotalScaleAmount = 0;          ///< metres by which the grabbed scale handle has moved out
    GizmoAxis hovered = GizmoAxis::None; ///< lit in a paler colour while nothing is grabbed

private:
    void SetCircles(const GizmoTargetTransform& current, const AxisInfo& frame, PointLists& group) const;
    Color ColorOf(const GizmoTargetTransform& current, GizmoAxis axis) const;
};

} // namespace game
