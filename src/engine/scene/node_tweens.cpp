/*
 * Builds tweens from pairs of node getters and setters. Most properties go straight to TweenValue,
 * while Euler angles go through TweenAngles, which works out a change per axis so that a turn can
 * take the short way or exceed 360 degrees.
 */
#include "engine/scene/node_tweens.h"

namespace engine {
namespace {

template <class T>
Tween TweenProperty(Node& node, T (Node::*get)() const, void (Node::*set)(T), T end, float duration) {
    // Both bound functions hold the node's address, not a share in its ownership.
    return TweenValue(node, std::bind_front(get, &node), std::bind_front(set, &node), end, duration);
}

Tween TweenAngles(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 end, float duration, Turn turn) {
    struct Way {
        Vec3 start;
        Vec3 change;
    };
    // Shared because `begin` fills it in and `apply` reads it after this function has returned.
    const auto way = std::make_shared<Way>();
    const auto begin = [&node, get, way, end, turn](bool relative) {
        way->start = (node.*get)();
        way->change = relative ? end : end - way->start;
        // From 350 to 10 the plain difference is -340, and the short way is 20. A relative change
        // is taken as it is.
        if (turn == Turn::Shortest && !relative)
            for (int i = 0; i < 3; ++i)
                way->change[i] = DeltaAngle(0, way->change[i]);
        return glm::length(way->change);
    };
    // Counts from the stored start, not from the node's present angles, which the local setter
    // wraps at 360 and which would lose whole turns.
    const auto apply = [&node, set, way](float fraction) { (node.*set)(way->start + way->change * fraction); };
    return Tween::Of(node, {begin, apply}, duration);
}

} // namespace

Tween TweenPosition(Node& node, Vec3 end, float duration) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, end, duration);
}

Tween TweenLocalPosition(Node& node, Vec3 end, float duration) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}

Tween TweenLocalPosition(Node& node, int axisIndex, float end, float duration) {
    const auto set = [&node, axisIndex](float value) {
        // Read afresh at each step, so that changes made to the other two axes meanwhile survive.
        Vec3 position = node.LocalPosition();
        position[axisIndex] = value;
        node.SetLocalPosition(position);
    };
    return TweenValue(node, [&node, axisIndex] { return node.LocalPosition()[axisIndex]; }, set, end, duration);
}

Tween TweenScale(Node& node, Vec3 end, float duration) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, end, duration);
}

Tween TweenRotation(Node& node, Quat end, float duration) {
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, end, duration);
}

Tween TweenLocalRotation(Node& node, Quat end, float duration) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, end, duration);
}

Tween TweenEulerAngles(Node& node, Vec3 end, float duration, Turn turn) {
    return TweenAngles(node, &Node::EulerAngles, &Node::SetEulerAngles, end, duration, turn);
}

Tween TweenLocalEulerAngles(Node& node, Vec3 end, float duration, Turn turn) {
    return TweenAngles(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, end, duration, turn);
}

} // namespace engine
