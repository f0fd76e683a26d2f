#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"
#include "game/ui/undo/undo_redo_system.h"

namespace game {

/// One part of the pose of some nodes has gone from one value to another. A node destroyed since is passed by.
template <class Value, void (Node::*Set)(Value)>
class ChangePoseAction : public IUndoableAction {
public:
    ChangePoseAction(std::vector<Ref<Node>> targets, Value previous, Value current)
        : targets(std::move(targets)), previous(previous), current(current) {}
    ChangePoseAction(Node& target, Value previous, Value current)
        : ChangePoseAction(std::vector{Ref(target)}, previous, current) {}

    void Undo() override { Apply(previous); }
    void Redo() override { Apply(current); }

private:
    void Apply(Value value) const {
        for (const Ref<Node>& target : targets | std::views::reverse)
            if (target)
                (*target.*Set)(value);
    }

    std::vector<Ref<Node>> targets;
    Value previous;
    Value current;
};

using ChangePositionAction = ChangePoseAction<Vec3, &Node::SetPosition>;
using ChangeRotationAction = ChangePoseAction<Quat, &Node::SetRotation>;
using ChangeScaleAction = ChangePoseAction<Vec3, &Node::SetLocalScale>;

/// Several changes as one step. Both ways they run first to last.
class ChangeCompositionAction : public IUndoableAction {
public:
    explicit ChangeCompositionAction(std::vector<std::unique_ptr<IUndoableAction>> changes)
        : changes(std::move(changes)) {}

    void Undo() override { std::ranges::for_each(changes, &IUndoableAction::Undo); }
    void Redo() override { std::ranges::for_each(changes, &IUndoableAction::Redo); }

private:
    std::vector<std::unique_ptr<IUndoableAction>> changes;
};

/// The move of a node from that world position and rotation and that local scale to where it is now, as one step.
inline std::unique_ptr<IUndoableAction> PoseChangeSince(Node& target, Vec3 position, Quat rotation, Vec3 scale) {
    std::vector<std::unique_ptr<IUndoableAction>> changes;
    changes.push_back(std::make_unique<ChangePositionAction>(target, position, target.Position()));
    changes.push_back(std::make_unique<ChangeRotationAction>(target, rotation, target.Rotation()));
    changes.push_back(std::make_unique<ChangeScaleAction>(target, scale, target.LocalScale()));
    return std::make_unique<ChangeCompositionAction>(std::move(changes));
}

} // namespace game
