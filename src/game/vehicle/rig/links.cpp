/*
 * Places, turns and stretches linking parts of a rig from the current world positions of their
 * targets. Nothing is carried over between frames except the node's own pose.
 */
#include "game/vehicle/rig/links.h"

namespace game {
namespace {

void SetLength(Node& node, float z) {
    node.SetLocalScale({node.LocalScale().x, node.LocalScale().y, z});
}

} // namespace

void HeightLookAt::Update() {
    Node& node = GetNode();
    if (node.Parent() != startedParrent)
        node.SetParent(startedParrent);
    node.SetPosition(target->Position());
    node.SetLocalEulerAngles(euler);
}

void LookAndScaleToPoint::Update() {
    const Vec3 way = targetPoint->Position() - GetNode().Position();
    // With the default limits, a point 5 away gives a z scale of 7.7 * 5 / 10 = 3.85.
    SetLength(GetNode(), Lerp(minScaleZ, maxScaleZ, glm::length(way) / maxDistance));
    if (way != Vec3())
        GetNode().SetRotation(LookRotation(way - axis::up * yOffset));
}

void LookAtUp::Update() {
    Node& node = GetNode();
    // The turn is added to the present rotation, so the node isn't reset to a fixed roll about its
    // up axis.
    node.SetRotation(FromToRotation(node.Up(), target->Position() - node.Position()) * node.Rotation());
}

void ScaleSuspension::Update() {
    if (!scaleByZ || !target)
        return;
    const Vec3 way = target->Position() - GetNode().Position();
    SetLength(GetNode(), (frameCalculation ? LengthSquared(way) : std::abs(way.y)) * defaultScaleFactorY);
}

void StretchBoxBetweenPoints::LateUpdate() {
    if (!targetA || !targetB)
        return;
    const Vec3 span = targetB->Position() - targetA->Position();
    // Centred with z equal to the span, a model one unit long reaches exactly from one target to
    // the other.
    GetNode().SetPose(targetA->Position() + span / 2.0f, LookRotation(span));
    GetNode().SetLocalScale({size, size, glm::length(span)});
}

} // namespace game
