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

} // namespace game
