/*
 * Positions the rear axle's joints in their parents' local space and hangs the component's node on
 * the axle when enabled. Whole records and single coordinates both end in
 * SuspensionJointTransform::Place, which keeps the other two coordinates.
 */
#include "game/vehicle/suspension/back_top_suspension.h"

#include "engine/base/log.h"

namespace game {

void SuspensionJointTransform::SetPositions(const SuspensionJointPosition& joint) const {
    SetWidth(joint.position.x);
    SetHeight(joint.position.y);
    SetLength(joint.position.z);
}

void SuspensionJointTransform::Place(int coordinate, float value) const {
    Vec3 place = transform->LocalPosition();
    place[coordinate] = value;
    transform->SetLocalPosition(place);
}

void BackTopSuspension::SetJointTransformPositions(std::span<const SuspensionJointPosition> positions) {
    // One record moves every joint of its type, so a left and a right joint share it and SetWidth
    // mirrors the left one.
    for (const SuspensionJointTransform& joint : suspensionJointTransforms)
        for (const SuspensionJointPosition& position : positions)
            if (position.type == joint.suspensionJointType)
                joint.SetPositions(position);
}

void BackTopSuspension::OnEnable() {
    if (!suspensionMainTransformForParrent)
        return LogError("BackTopSuspension: suspensionMain Transform For Parrent is null");
    if (GetNode().Parent() != suspensionMainTransformForParrent)
        GetNode().SetParent(suspensionMainTransformForParrent);
    // Comes after the change of parent, so that the node sits at the new parent's origin whatever
    // its offset was before.
    GetNode().SetLocalPosition({});
}

void BackTopSuspension::Move(SuspensionJointType type, void (SuspensionJointTransform::*set)(float) const,
                             float value) {
    for (const SuspensionJointTransform& joint : suspensionJointTransforms)
        if (joint.suspensionJointType == type)
            (joint.*set)(value);
}

} // namespace game
