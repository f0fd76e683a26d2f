#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Stretches its node, which reaches one metre along +z, between two moving points: an arm, a spring, a shaft.
class SuspensionLink : public Component {
public:
    SuspensionLink(Ref<Node> from, Ref<Node> to) : from(from), to(to) {}

    bool startsOnCenterLine = false; ///< it begins level with `from`, at its parent's x = 0

private:
    void LateUpdate() override {
        Node& node = GetNode();
        const Node& parent = *node.Parent();
        const Vec3 start = parent.InverseTransformPoint(from->Position()) * Vec3(!startsOnCenterLine, 1, 1);
        const Vec3 reach = parent.InverseTransformPoint(to->Position()) - start;
        node.SetLocalPosition(start);
        node.SetLocalRotation(LookRotation(reach));
        node.SetLocalScale({1, 1, glm::length(reach)});
    }

    Ref<Node> from;
    Ref<Node> to;
};

} // namespace game
