/*
 * Keeps each node's world pose as a cache rebuilt from its local pose and the world pose of its
 * parent. The local setters change local values and call PoseChanged, which marks the cache stale
 * down the subtree; ComputeWorld fills it again. World-space setters convert their argument into
 * the parent's space and pass it to the local setters. A rotation and a sign per axis are carried
 * beside the matrix, so that neither has to be taken out of it.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec3 Signs(Vec3 scale) {
    return {Sign(scale.x), Sign(scale.y), Sign(scale.z)};
}

/// 0 where there is no answer.
Vec3 Reciprocal(Vec3 scale) {
    const auto reciprocal = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 0; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

/// The same turn as seen in a space whose axes are flipped where `mirror` is -1. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 mirror) {
    // With mirror (-1, 1, 1) the product is -1, so x stays as it is while y and z change sign.
    return {rotation.w, Vec3(rotation.x, rotation.y, rotation.z) * mirror * (mirror.x * mirror.y * mirror.z)};
}

} // namespace

void Node::PoseChanged() {
    // A stale node ends the walk, as its descendants were marked along with it.
    if (std::exchange(world.stale, true))
        return;
    TellWatchers();
    for (const std::shared_ptr<Node>& child : children)
        child->PoseChanged();
}

void Node::ComputeWorld() const {
    world.matrix = Compose(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    world.mirror = Signs(localScale);
    if (parent) {
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * Mirrored(localRotation, above.mirror);
        world.mirror *= above.mirror;
    }
    world.stale = false;
    ++world.version;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        PoseChanged();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation)
        return;
    localRotation = glm::normalize(rotation);
    // These angles belong to the old rotation. SetLocalEulerAngles stores its own only after this
    // call, or they would be lost here.
    localEuler.reset();
    PoseChanged();
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    localEuler = Vec3(Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360));
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        PoseChanged();
}

Vec3 Node::EulerAngles() const {
    return Rotation() == localRotation ? LocalEulerAngles() : ToEuler(Rotation());
}

Vec3 Node::WorldScale() const {
    if (!parent)
        return localScale;
    const Mat4& matrix = WorldMatrix();
    // Column lengths are never negative, so the signs have to come from the mirror.
    return Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])) * world.mirror;
}

void Node::SetWorldScale(Vec3 scale) {
    // At a local scale of one, WorldScale shows what the ancestors contribute: if that is 2 and 3
    // is wanted, the local scale becomes 1.5.
    SetLocalScale(Vec3(1));
    SetLocalScale(scale * Reciprocal(WorldScale()));
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    if (parent)
        rotation = Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->World().mirror);
    SetLocalRotation(rotation);
}

void Node::SetEulerAngles(Vec3 degrees) {
    // Under an unturned, unmirrored parent, world and local angles agree, so they are kept as
    // given instead of passing through a quaternion.
    if (!parent || (parent->Rotation() == Quat() && parent->World().mirror == Vec3(1)))
        SetLocalEulerAngles(degrees);
    else
        SetRotation(FromEuler(degrees));
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 Node::InverseWorldMatrix() const {
    const Quat unturn = glm::conjugate(localRotation);
    // Undoes position, then rotation, then scale. The position is turned back too, because Compose
    // applies its rotation before its translation.
    const Mat4 inverse = Compose({}, {}, Reciprocal(localScale)) * Compose(unturn * -localPosition, unturn);
    return parent ? inverse * parent->InverseWorldMatrix() : inverse;
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    if (parent)
        point = parent->InverseTransformPoint(point);
    return glm::conjugate(localRotation) * (point - localPosition) * Reciprocal(localScale);
}

} // namespace engine
