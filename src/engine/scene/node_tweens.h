#pragma once

#include "engine/async/tween/tween.h"
#include "engine/scene/node.h"

/// Tweens of a node's pose. The node is their target.
namespace engine {

enum class Turn {
    Shortest,  ///< each angle goes the short way round to its end value
    Beyond360, ///< the angles are taken as they are, so 720 is two whole turns
};

Tween TweenPosition(Node& node, Vec3 end, float duration);
Tween TweenLocalPosition(Node& node, Vec3 end, float duration);
/// Along one axis (0 to 2), leaving the others to whoever else moves them.
Tween TweenLocalPosition(Node& node, int axisIndex, float end, float duration);
Tween TweenScale(Node& node, Vec3 end, float duration);
Tween TweenRotation(Node& node, Quat end, float duration);
Tween TweenLocalRotation(Node& node, Quat end, float duration);
Tween TweenEulerAngles(Node& node, Vec3 end, float duration, Turn turn = Turn::Shortest);
Tween TweenLocalEulerAngles(Node& node, Vec3 end, float duration, Turn turn = Turn::Shortest);

} // namespace engine
