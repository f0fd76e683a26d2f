#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

/// Between a node's local pose and any record with a `position`, a `rotation` and a `scale`.
namespace game {

void ApplyPose(const auto& record, Node& node) {
    node.SetLocalPosition(record.position);
    node.SetLocalEulerAngles(record.rotation);
    node.SetLocalScale(record.scale);
}

void SavePose(const Node& node, auto& record) {
    record.position = node.LocalPosition();
    record.rotation = node.LocalEulerAngles();
    record.scale = node.LocalScale();
}

} // namespace game
