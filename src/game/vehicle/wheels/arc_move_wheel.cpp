/*
 * Finds the sideways shift of a wheel from its height, as if its hub moved on a circle.
 */
#include "game/vehicle/wheels/arc_move_wheel.h"

#include "engine/scene/node.h"

namespace game {

void ArcMoveWheel::SetWheelbaseWidth(float width, WheelSide side) {
    if (side != WheelSide::LEFT && side != WheelSide::RIGHT)
        return;
    invertion = side == WheelSide::LEFT;
    armLength = width;
}

Vec3 ArcMoveWheel::GetPositionLateUpdate(const WheelCollider& collider, Vec3 worldPosition) const {
    Vec3 local = collider.GetNode().InverseTransformPoint(worldPosition);
    const float height = local.y - maxLengthOnDistance * collider.suspensionDistance;
    const float reach = std::abs(height) < armLength ? std::sqrt(armLength * armLength - height * height) : 0;
    // An arm of 0.75 at a height of 0.21 reaches 0.72, so x is -0.03 on the right and 0.03 on the
    // left.
    local.x = (reach - armLength) * (invertion ? -1.0f : 1.0f);
    return local;
}

} // namespace game
