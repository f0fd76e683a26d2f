/*
 * Poses hubs, beams and locked rim parts from the wheel axes they are given, afresh in each frame.
 * The axis supplies positions and angles, and the components here only choose which model receives
 * them and whether camber is mirrored.
 */
#include "game/vehicle/rig/axis/axis_followers.h"

namespace game {

void WheelHub::LateUpdate() {
    if (!axis)
        return;
    const bool isInverse = axis->wheelData.side == WheelSide::LEFT;
    if (isFrontHub)
        axis->SetWheelModelSteeringKnuckleRotationAndPosition(GetNode(), isInverse);
    else
        axis->SetWheelModelOnlySteerAndCamberRotation(GetNode(), isInverse);
    // The steer-and-camber call leaves the position alone, so a rear hub gets it only here.
    axis->SetWheelModelLocalPosition(GetNode());
    axis->SetRpmRotation(*brakeForRotate);
}

void CopyWorldMiddlePosition::Init(WheelAxis& left, WheelAxis& right) {
    GetNode().SetLocalPosition({});
    GetNode().SetLocalRotation({});
    axisLeft = left;
    axisRight = right;
}

void CopyWorldMiddlePosition::Update() {
    if (!axisLeft)
        return;
    const Vec3 left = axisLeft->GetTirePosition();
    const Vec3 right = axisRight->GetTirePosition();
    // `rotationOffset` is multiplied last, so it turns about the aimed part's own axes, while
    // `offsetPosition` is added along the world's.
    GetNode().SetPose((left + right) / 2.0f + offsetPosition, LookRotation(left - right) * FromEuler(rotationOffset));
}

void CopyWorldPosition::Update() {
    if (!axis || !axis->tire)
        return;
    GetNode().SetPosition(axis->GetTirePosition() + positionOffset);
    if (oppositAxis)
        GetNode().LookAt(oppositAxis->GetTirePosition(), worldUp);
}

void SpinLocker::Update() {
    if (!mainCopy || !axis)
        return;
    axis->SetWheelModelOnlySteerAndCamberRotation(*mainCopy, axis->GetNode().LocalScale().x < 0);
    axis->SetWheelModelLocalPosition(*mainCopy);
}

} // namespace game
