/*
 * Walks down this node's tree and gives each child the local position and scale of its namesake in
 * the source model, leaving rotations alone. Children without a namesake are skipped together with
 * everything below them.
 */
#include "game/world/props/size_transforms.h"

#include "engine/base/log.h"

namespace game {

void SizeTransforms::DOIT() {
    if (!sourceModel)
        return LogError("Не указана исходная модель (sourceModel)");
    if (rename)
        GetNode().name = sourceModel->name;
    Copy(*sourceModel, GetNode());
}

void SizeTransforms::Copy(const Node& source, Node& target) const {
    // A node named like the model counts as its root and keeps its own place, as the top node does
    // after a rename.
    if (target.name != sourceModel->name) {
        target.SetLocalScale(source.LocalScale());
        target.SetLocalPosition(source.LocalPosition());
    }
    for (const Ref<Node>& child : target.Children()) {
        if (const Ref<Node> counterpart = source.Find(child->name))
            Copy(*counterpart, *child);
    }
}

} // namespace game
